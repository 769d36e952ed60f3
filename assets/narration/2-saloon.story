# The ordinary bar (levels 6-10): Diego keeps the Rusty Spur for the Boss.
# Level 7 is where the Guess Now button first shows.

page 11 uncle
This is the Rusty Spur
saloon. Keep your eyes
open and your bottles
broken.

page 12 uncle
Folks say a fellow named
Diego runs this place for
the Boss. Watch out.

page 13 uncle
A trick for you: when you
know the whole phrase,
push Guess Now and type
it in. It pays extra!

page 14 uncle
Diego has heard of you.
He's polishing his spurs.

page 15 mexican
Hola, little cowboy! I am
Diego, the fastest gun of
the Rusty Spur. Go home!

page 16 mexican
Lucky shots! The bottles
stood too close, that's
all.

page 17 mexican
The Boss pays me in gold
to keep this bar. You will
not take it, amigo.

page 18 mexican
Hmm. You are not so bad.
But tomorrow we duel!

page 19 mexican
So, you came. We take
turns at the same phrase.
Winner takes the bar!

page 20 rowdy
I don't want your bar,
Diego. Where's my uncle's
deed?

page 21 mexican
Caramba! You win. The
deed? Barrel Bill took it
down to the old mine.
Adios, amigo!
