"""Contact sheets of the material's pictures: one PNG page per level and set, each
picture shown small with its noun beneath, so that a reviewer sees at a glance
whether every picture shows its noun and whether two nouns look alike.

Needs Pillow (Debian's python3-pil); the material checker calls draw() when it is
asked for sheets.
"""

from pathlib import Path

CELL = 200          # thumbnail size in pixels
LABEL = 34          # height of the noun's line beneath a thumbnail
GAP = 12
COLUMNS = 5
TITLE = 56
FONT_FILES = ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
              "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf")


class SheetError(Exception):
    """The sheets could not be drawn (no Pillow, no font, no picture folder)."""


def _font(size):
    from PIL import ImageFont
    for path in FONT_FILES:
        if Path(path).exists():
            return ImageFont.truetype(path, size)
    raise SheetError("no font with Polish letters found (fonts-dejavu-core)")


def _slug(title):
    keep = {"ą": "a", "ć": "c", "ę": "e", "ł": "l", "ń": "n", "ó": "o", "ś": "s", "ź": "z", "ż": "z"}
    return "".join(keep.get(ch, ch) for ch in title.lower().replace(" ", "-"))


def draw(pages, pictures_dir, out_dir):
    """Draws one page per (title, nouns) pair into out_dir; returns the written paths.

    A noun whose JPEG is missing gets a red cell, so a gap shows on the sheet too.
    """
    try:
        from PIL import Image, ImageDraw
    except ImportError as e:
        raise SheetError(f"Pillow is not installed (Debian package python3-pil): {e}") from e
    if not Path(pictures_dir).is_dir():
        raise SheetError(f"picture folder {pictures_dir} not found")
    out_dir = Path(out_dir)
    out_dir.mkdir(parents=True, exist_ok=True)
    for old in out_dir.glob("contact-*.png"):
        old.unlink()
    title_font, label_font = _font(30), _font(20)
    written = []
    for number, (title, nouns) in enumerate(pages, 1):
        rows = max(1, -(-len(nouns) // COLUMNS))
        width = GAP + COLUMNS * (CELL + GAP)
        height = TITLE + rows * (CELL + LABEL + GAP) + GAP
        page = Image.new("RGB", (width, height), "white")
        pen = ImageDraw.Draw(page)
        pen.text((GAP, GAP), f"{title}  ({len(nouns)} pictures)", fill="black", font=title_font)
        for k, noun in enumerate(nouns):
            x = GAP + (k % COLUMNS) * (CELL + GAP)
            y = TITLE + (k // COLUMNS) * (CELL + LABEL + GAP)
            path = Path(pictures_dir) / f"{noun}.jpg"
            if path.exists():
                with Image.open(path) as picture:
                    page.paste(picture.convert("RGB").resize((CELL, CELL), Image.LANCZOS), (x, y))
                pen.rectangle((x, y, x + CELL - 1, y + CELL - 1), outline="#c8c8c8")
            else:
                pen.rectangle((x, y, x + CELL - 1, y + CELL - 1), outline="red", width=4)
            text_width = pen.textlength(noun, font=label_font)
            pen.text((x + (CELL - text_width) / 2, y + CELL + 5), noun, fill="black", font=label_font)
        path = out_dir / f"contact-{number:02d}-{_slug(title)}.png"
        page.save(path)
        written.append(path)
    return written
