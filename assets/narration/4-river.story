# The Indian place (levels 16-20): Gray Hawk guards the ford.

page 33 uncle
This is the land of the
river people. Be polite
and wipe your boots.

page 34 uncle
They say the Boss's
riders crossed the river
at the last full moon.

page 35 uncle
Gray Hawk guards the
ford. No one crosses
without beating him at
bottles.

page 36 uncle
He's watching you from
the hill. Stand up
straight.

page 37 indian
I am Gray Hawk. The
river remembers every
shot. Show me yours.

page 38 indian
Your hand is steady. Your
hat is crooked.

page 39 indian
The Boss's men broke our
pots and did not pay. I
do not like them either.

page 40 indian
Tomorrow, at the ford, we
shoot. If you win, you
cross.

page 41 indian
Ready, Rowdy? Whoever
wins the rounds wins
the ford.

page 42 rowdy
Ready as a rattlesnake,
Gray Hawk. May the best
eye win.

page 43 indian
You won fairly. Cross,
friend. The Boss's banker
plays cards in the city.
