# The village (levels 1-5): uncle Zeke teaches Rowdy to shoot bottles.
# Pages 3, 5 and 7 hand the player the gun, the shotgun and the dynamite.

page 1 uncle
Howdy, Rowdy! So you
want to be a gunslinger?
Then shoot the bottles
that hide the letters, and
fill the coin scale before
the fuse burns down!

page 2 uncle
Not bad for a greenhorn!
Your old uncle Zeke is
proud of you, boy.

page 3 uncle
Take my old six-gun, son.
_
_
It's in your pocket now:
click it, then click the
bottle you want to break.
picture Gun.jpg 53 32

page 4 uncle
Ha! You shoot like your
grandma, and she was the
best shot in the county.

page 5 uncle
Here's a shotgun for you!
_
_
One bang breaks a whole
bunch of bottles. Bottles
cost money, so aim well.
picture Shotgun.jpg 43 32

page 6 uncle
Yeehaa! The whole village
is talking about you.

page 7 uncle
And a stick of dynamite!
_
_
Throw it at the shelf and
stand well back. Don't
tell your aunt Martha.
picture Dynamite.jpg 63 32

page 8 uncle
Boom! My ears are still
ringing. Good work, son.

page 9 uncle
Listen, Rowdy. Boss Crow
and his gang stole the
deed to my gold mine. I'm
too old to get it back...

page 10 uncle
...but you are not! Ride
to the saloon in the next
town. Crow's men drink
there. Pack your hat!
