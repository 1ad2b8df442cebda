#!/usr/bin/env python3
"""Writes a large flowsheet for pfdlayout: many process trains side by side.

Each train takes a feed through a mixer, pump, heater and reactor into a flash
drum; the vapour goes back to the mixer through a compressor, the liquid into
a column whose light product leaves the plant and whose heavy product feeds
the mixer of the next train.  Wished positions are jittered, so the placement
has to find free slots.  Ports that share a face with a tag sit off its
middle, where the tag goes.

usage: generate-large.py [--trains N] [--columns C] [--seed S] [-o FILE]
"""
import argparse
import json
import random

# Unit, size, offset of its wished centre within the train, ports (id, side, offset).
TRAIN = [
    ("FEED", (40, 30), (0, 0), [("out", "right", 0)]),
    ("M", (30, 30), (90, 0), [("in", "left", 8), ("cross", "left", -8), ("recycle", "top", 0), ("out", "right", 0)]),
    ("P", (40, 30), (170, 0), [("in", "left", 0), ("out", "right", 0)]),
    ("E", (60, 30), (260, 0), [("in", "left", 0), ("out", "right", 0)]),
    ("R", (50, 90), (360, 0), [("in", "left", -20), ("out", "right", 20)]),
    ("V", (50, 70), (470, 20), [("in", "left", 0), ("vapour", "top", 0), ("liquid", "right", -25)]),
    ("K", (40, 40), (470, 150), [("in", "bottom", 0), ("out", "left", 0)]),
    ("T", (50, 180), (590, 0), [("feed", "left", -40), ("top", "top", 0), ("bottom", "bottom", 15)]),
    ("LIGHT", (40, 30), (680, 120), [("in", "left", 0)]),
    ("HEAVY", (40, 30), (680, -120), [("in", "left", 0), ("out", "bottom", 0)]),
]
LINKS = [  # (from unit, port), (to unit, port) within one train
    (("FEED", "out"), ("M", "in")),
    (("M", "out"), ("P", "in")),
    (("P", "out"), ("E", "in")),
    (("E", "out"), ("R", "in")),
    (("R", "out"), ("V", "in")),
    (("V", "vapour"), ("K", "in")),
    (("K", "out"), ("M", "recycle")),
    (("V", "liquid"), ("T", "feed")),
    (("T", "top"), ("LIGHT", "in")),
    (("T", "bottom"), ("HEAVY", "in")),
]
TRAIN_WIDTH, TRAIN_HEIGHT = 820, 380
MARGIN = 60


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--trains", type=int, default=30)
    parser.add_argument("--columns", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("-o", "--output", default="large-plant.json")
    args = parser.parse_args()
    rng = random.Random(args.seed)

    rows = (args.trains + args.columns - 1) // args.columns
    width = args.columns * TRAIN_WIDTH + 2 * MARGIN
    height = rows * TRAIN_HEIGHT + 2 * MARGIN
    blocks, streams = [], []
    for t in range(args.trains):
        col, row = t % args.columns, t // args.columns
        x0 = MARGIN + col * TRAIN_WIDTH + 60
        y0 = height - MARGIN - row * TRAIN_HEIGHT - TRAIN_HEIGHT // 2
        for unit, (w, h), (dx, dy), ports in TRAIN:
            jitter = (rng.randint(-15, 15), rng.randint(-15, 15))
            blocks.append({
                "id": f"{unit}-{t + 1}",
                "size": [w, h],
                "at": [x0 + dx + jitter[0], y0 + dy + jitter[1]],
                "ports": [dict({"id": p, "side": s}, **({"offset": o} if o else {})) for p, s, o in ports],
            })
        for (a, ap), (b, bp) in LINKS:
            streams.append({"id": f"{a}{ap[0]}-{b}{bp[0]}-{t + 1}", "from": [f"{a}-{t + 1}", ap],
                            "to": [f"{b}-{t + 1}", bp]})
        if t + 1 < args.trains:
            streams.append({"id": f"cross-{t + 1}", "from": [f"HEAVY-{t + 1}", "out"], "to": [f"M-{t + 2}", "cross"]})

    with open(args.output, "w") as out:
        out.write('{\n  "drawing": ' + json.dumps({"size": [width, height], "shell": 10, "textHeight": 12}))
        out.write(',\n  "blocks": [\n    ' + ",\n    ".join(json.dumps(b) for b in blocks))
        out.write('\n  ],\n  "streams": [\n    ' + ",\n    ".join(json.dumps(s) for s in streams) + "\n  ]\n}\n")
    print(f"{args.output}: {len(blocks)} blocks, {len(streams)} streams")


if __name__ == "__main__":
    main()
