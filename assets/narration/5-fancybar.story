# The fancy bar (levels 21-25): Old Jasper keeps the Boss's money.
# Page 46 hands the player another dynamite stick.

page 44 uncle
The Golden Garter! Fancy
mirrors, fancy prices.
Don't break the mirrors.

page 45 uncle
The old man in the corner
deals cards for the Boss.
Old Jasper, they call him.

page 46 uncle
I brought you another
stick of dynamite.
_
_
Just in case the piano
plays too loud.
picture Dynamite.jpg 63 49

page 47 uncle
Jasper keeps the Boss's
money and his secrets.
Win him over.

page 48 oldman
Heh heh. Young folks,
always in a hurry. Sit
down, sonny.

page 49 oldman
You shoot better than you
play cards, I bet.

page 50 oldman
I've shot bottles for
sixty years. My glasses
are thick, my aim is not.

page 51 oldman
Fine, fine. One duel. If
you win, I'll tell you
where the Boss hides.

page 52 oldman
My pocket watch says it's
duel o'clock. Draw!

page 53 rowdy
Take your time, Jasper.
I brought plenty of
bullets.

page 54 oldman
Well, I'll be! The Boss
hides in the lost town,
west of nowhere. Good
luck, sonny.
