"""The packaged typefaces. Pictures take their lettering from these files, never from what a machine has installed."""

from pathlib import Path

_FONTS = Path("/usr/share/fonts")

PLAIN = _FONTS / "truetype/open-sans/OpenSans-Regular.ttf"
PLAIN_BOLD = _FONTS / "truetype/open-sans/OpenSans-Bold.ttf"
WIDE = _FONTS / "truetype/play/Play-Regular.ttf"
WIDE_BOLD = _FONTS / "truetype/play/Play-Bold.ttf"
PIXEL = _FONTS / "truetype/proggy/ProggyTiny.ttf"
ROMAN = _FONTS / "opentype/quattrocento/Quattrocento-Regular.otf"
