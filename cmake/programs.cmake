# The game, the stand-alone replay server and the development tools.
