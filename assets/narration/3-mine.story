# The mine (levels 11-15): uncle Zeke's own mine, held by Barrel Bill.

page 22 uncle
My old mine! Dark as a
boot in here. Mind the
dynamite, boy.

page 23 uncle
Hear that rumbling?
That's no mine cart.
That's Bill.

page 24 uncle
Barrel Bill hides in a
barrel and throws bombs.
Don't laugh, he's good
at it.

page 25 uncle
Nice shooting. I'll wait
outside, my knees don't
like tunnels.

page 26 barrel
Who's knocking on my
barrel? Get out of my
mine!

page 27 barrel
Ow! A bottle piece hit my
lid. Now I'm mad.

page 28 barrel
Nobody has ever seen my
face. Nobody ever will!

page 29 barrel
Grr. Meet me in the deep
tunnel. Bring one bullet.

page 30 barrel
One bullet, kid. Miss a
single letter and my bomb
says hello!

page 31 rowdy
One bullet is all I need,
Bill. Say hello to my aim.

page 32 barrel
My barrel! It's full of
holes! Fine, the Boss sent
the deed west, over the
river.
