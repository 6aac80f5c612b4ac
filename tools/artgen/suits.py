"""The four suit symbols, each drawn in the box -50..50 (y down), point or stem at the bottom."""

from svg import circle_d

HEART = ("M0 46C-6 34-20 22-33 8C-44-4-50-14-50-25C-50-40-39-50-25-50"
         "C-13-50-4-42 0-31C4-42 13-50 25-50C39-50 50-40 50-25"
         "C50-14 44-4 33 8C20 22 6 34 0 46Z")

DIAMOND = "M0-50C10-32 24-14 40 0C24 14 10 32 0 50C-10 32-24 14-40 0C-24-14-10-32 0-50Z"

SPADE = ("M0-50C5-39 18-27 32-16C43-7 50 2 50 14C50 29 39 38 26 38"
         "C16 38 8 33 3 25C5 37 11 45 21 50H-21C-11 45-5 37-3 25"
         "C-8 33-16 38-26 38C-39 38-50 29-50 14C-50 2-43-7-32-16C-18-27-5-39 0-50Z")

# Three lobes, a filler between them and the flared stem.
CLUB = (circle_d(0, -27, 23) + circle_d(-26, 3, 23) + circle_d(26, 3, 23)
        + "M0-12L16 14H-16Z"
        + "M4 8C4 28 10 42 21 50H-21C-10 42-4 28-4 8Z")

PATHS = {"hearts": HEART, "diamonds": DIAMOND, "spades": SPADE, "clubs": CLUB}

RED = "#c8102e"
BLACK = "#141414"


def colour(suit):
    return RED if suit in ("hearts", "diamonds") else BLACK
