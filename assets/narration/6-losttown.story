# The lost town (levels 26-30): Boss Crow himself.

page 55 boss
So you're the kid who
beat my boys. I'm Boss
Crow. This town is MINE.

page 56 boss
Beginner's luck. The wind
was on your side.

page 57 boss
I have your uncle's deed
right here in my vest.
Come and get it!

page 58 boss
Stop breaking my bottles!
Those are antiques!

page 59 boss
My gang ran away. Bah!
Who needs them? I have
two golden pistols.

page 60 boss
You're starting to annoy
me, Rowdy.

page 61 boss
The bats here listen only
to me. Even the straw ball
rolls where I say.

page 62 boss
Enough! At high noon we
duel. Winner keeps the
deed.

page 63 boss
High noon, Rowdy. The
last duel of your short
career.

page 64 rowdy
The deed, Crow. My uncle
wants his mine back, and
I want my supper.

page 65 boss
I... lost? Take the deed!
Take the town! Just stop
shooting my bottles!
