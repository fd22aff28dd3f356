"""The art kit. A picture source starts with `from art import *`; docs/assets.md is the tour."""

from .canvas import Canvas
from .geometry import *
from .outputs import emit, painting, picture, sheet
from .palette import *
from .raster import *
