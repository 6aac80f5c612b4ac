#!/usr/bin/env python3
"""Writes seeded random velkor-sim scripts, for comparing whole timelines of two builds.

usage: random_scripts.py OUT_DIR [COUNT] [SEED]

The scripts mix every command of the language with the app's own view names, a few unknown
names and malformed arguments (a run that stops with a message is a timeline too), so that two
builds that should behave alike can be compared byte for byte on their output and exit status.
"""
import os
import random
import sys

# Names present from launch, and names present only in some states (a run that meets one
# while it is absent stops there, so these are rarer).
ALWAYS = """btnStart btnMenu btnInstructions btnSettings btnAbout btnEmail btnFacebook btnTwitter btnWebsite
btnRate btnQuorvane btnS1 btnS2 btnS3 btnS4 btnS5 btnS6 btnS7 btnS8 viewDraw viewAbout viewTutorial
tutorialPages aboutPages lblVersion viewAbout/btnQuorvane""".split()
SOMETIMES = """btnClose auxView auxViewHandle auxPage auxScroll pageController imgTheImage imgRevelation
imgTheRealImage imgPracticeImage viewRealCardBackdrop lblTitle lblMessage signView iconView bodyView
blackMask mainView""".split()


def name(r):
    return r.choice(SOMETIMES) if r.random() < 0.03 else r.choice(ALWAYS + ["btnStart"] * 8 + ["btnMenu"] * 5)


SWITCHES = "swZeroTouch swPracticeMode swTapticNotification swRealReveal swProtection".split()
SLIDERS = "sldCardLockingDelay sldCardRevealDelay sldCardValueSensitivity".split()
KEYS = """enableZeroTouch enablePracticeMode enableTapticNotification enableRealReveal Secret_Protection
CardRevealingDelay CardLockingDelay CardValueSensitivity launchCount obrightness cbrightness""".split()
BOOLS = "enableZeroTouch enablePracticeMode enableTapticNotification enableRealReveal Secret_Protection".split()
LIFECYCLE = "resign background foreground active terminate leave return".split()


def number(r, lo, hi):
    v = r.uniform(lo, hi)
    return r.choice([f"{v:.2f}", f"{v:.0f}", f"{v:g}"])


def command(r):
    k = r.random()
    if k < 0.20:
        return f"wait {r.choice(['0', '0.1', '0.5', '1', '2', '3', '5', '12', number(r, 0, 20)])}"
    if k < 0.32:
        return f"tap {name(r)}"
    if k < 0.37:
        return f"touch {number(r, -10, 400)} {number(r, -10, 850)}"
    if k < 0.42:
        steps = f" {r.randint(1, 20)}" if r.random() < 0.5 else ""
        return f"move {number(r, 0, 390)} {number(r, 0, 844)} {number(r, 0, 390)} {number(r, 0, 844)}{steps}"
    if k < 0.44:
        return f"swipe {r.choice(['left', 'right', 'up', 'down'])} {name(r)}"
    if k < 0.46:
        if r.random() < 0.03:
            return f"mail {r.choice(['sent', 'cancelled', 'failed'])}"
        return f"drag {number(r, 0, 390)} {number(r, 0, 844)} {number(r, 0, 390)} {number(r, 0, 844)} " \
               f"{r.choice(['0.1', '0.3', '1'])}"
    if k < 0.52:
        return f"switch {r.choice(SWITCHES)} {r.choice(['on', 'off'])}"
    if k < 0.56:
        return f"slide {r.choice(SLIDERS)} {number(r, 0, 30)}"
    if k < 0.64:
        z = f" {number(r, -1.2, 1.2)}" if r.random() < 0.3 else ""
        return f"accel {number(r, -0.5, 0.5)} {number(r, -0.5, 0.5)}{z}"
    if k < 0.71:
        return f"heading {r.choice([number(r, 0, 359.9), '-1', '359.99', '0', 'nan'])}"
    if k < 0.80:
        return r.choice(["cover", "uncover", "shake", "quick-action", "cover", "uncover", "back",
                         f"hold 195 422 {r.choice(['1', '1.5', '2', '0.5'])}"])
    if k < 0.84:
        return f"app {r.choice(LIFECYCLE)}"
    if k < 0.86:
        return f"auth {r.choice(['ok', 'cancel'])}"
    if k < 0.88:
        return f"popup {r.randint(0, 9)}"
    if k < 0.93:
        key = r.choice(KEYS)
        if key in BOOLS:
            value = r.choice(["YES", "NO"])
        elif key == "launchCount":
            value = r.choice([str(r.randint(0, 50)), number(r, 0, 30)])
        else:
            value = r.choice([number(r, 0, 30), str(r.randint(0, 50))])
        return f"set {key} {value}"
    if k < 0.95:
        return r.choice([f"present {name(r)} {r.choice(['alpha', 'transform', 'center', 'frame'])}",
                         f"print --presentation {name(r)}"])
    if k < 0.998:
        return "print " + r.choice(["card", "menu", "brightness", f"setting {r.choice(KEYS)}", name(r)])
    return r.choice(["frobnicate", "wait", "tap", "print", "set launchCount 1.5", "move 1 2 3", "wait -1",
                     "popup", "popup x", "swipe sideways btnStart", "app nap", "auth maybe", "switch btnStart on",
                     "slide btnStart 3", "accel 1", "print setting", "print setting nope", "print a b",
                     "set nope 1", "move 1 2 3 4 0", "cover now", "heading north", "wait 1 2", "touch 1",
                     "print card now"])


def performance(r):
    """A start and a trigger, so that most scripts reach the card, the reveal and the real card."""
    lines = [f"switch {r.choice(SWITCHES[:4])} {r.choice(['on', 'off'])}" for _ in range(r.randint(0, 3))]
    lines += ["tap btnStart", f"wait {r.choice(['0.5', '1', '2'])}"]
    lines += [f"accel {number(r, -0.5, 0.5)} {number(r, -0.5, 0.5)}", f"heading {number(r, 0, 359.9)}"]
    lines += r.choice([["cover", "uncover"], ["move 100 400 200 500"], ["cover"]])
    for _ in range(r.randint(1, 6)):
        lines.append(r.choice([f"wait {r.randint(1, 6)}", f"heading {number(r, 0, 359.9)}",
                               f"accel {number(r, -0.5, 0.5)} {number(r, -0.5, 0.5)}", "touch 195 422",
                               "cover", "uncover", "move 100 400 200 500", "print card"]))
    return lines


def script(r):
    lines = ["# random timeline script"]
    for _ in range(r.randint(10, 70)):
        if r.random() < 0.08:
            lines += performance(r)
        lines.append(command(r))
        if r.random() < 0.05:
            lines.append("")
    return "\n".join(lines) + "\n"


def main():
    out = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 14
    os.makedirs(out, exist_ok=True)
    r = random.Random(seed)
    for i in range(count):
        with open(os.path.join(out, f"s{i:04d}.vsim"), "w") as f:
            f.write(script(r))


if __name__ == "__main__":
    main()
