#!/usr/bin/env python3
"""Runs the pfdlayout tool on the examples and on bad input.

usage: test_pfdlayout.py PATH/TO/pfdlayout PATH/TO/examples
"""
import copy
import glob
import json
import os
import random
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

TOOL = EXAMPLES = None
SVG = "{http://www.w3.org/2000/svg}"

# Two blocks side by side and one stream between them: the base every
# bad-input case breaks in one place.
BASE = {
    "drawing": {"size": [400, 300], "shell": 10},
    "blocks": [
        {"id": "A", "size": [40, 30], "at": [100, 150], "ports": [{"id": "out", "side": "right"}]},
        {"id": "B", "tag": "Tank B", "size": [40, 30], "at": [300, 150],
         "ports": [{"id": "in", "side": "left"}, {"id": "top", "at": [0, 40]}]},
    ],
    "streams": [{"id": "S1", "from": ["A", "out"], "to": ["B", "in"]}],
}


def run(*args):
    return subprocess.run([TOOL, *args], capture_output=True, text=True, errors="replace", timeout=600)


def polylines(svg_path):
    root = ET.parse(svg_path).getroot()
    return root.findall(f".//{SVG}polyline")


def points(polyline):
    return [tuple(int(v) for v in p.split(",")) for p in polyline.get("points").split()]


def inner_boxes(root):
    """Block id -> (left, top, right, bottom) of its body on the page."""
    return {r.get("data-id"): box(r) for r in root.iter(f"{SVG}rect") if r.get("class") == "inner"}


def box(rect):
    x, y = int(rect.get("x")), int(rect.get("y"))
    return (x, y, x + int(rect.get("width")), y + int(rect.get("height")))


def leaves_through_face(body, port, next_point):
    """True when `port` lies on a face of `body` and the step to `next_point` heads straight out of it."""
    left, top, right, bottom = body
    (x, y), (nx, ny) = port, next_point
    on_vertical_face = top <= y <= bottom and ny == y
    on_horizontal_face = left <= x <= right and nx == x
    return ((on_vertical_face and x == left and nx < x) or (on_vertical_face and x == right and nx > x) or
            (on_horizontal_face and y == top and ny < y) or (on_horizontal_face and y == bottom and ny > y))


def touches(body, a, b):
    left, top, right, bottom = body
    return (max(a[0], b[0]) >= left and min(a[0], b[0]) <= right and
            max(a[1], b[1]) >= top and min(a[1], b[1]) <= bottom)


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


# Examples whose every route must keep clear of the blocks it does not join:
# all of them, now that the clear router draws every stream by default.
CLEAR_OF_THIRD_BLOCKS = {"small-process.json", "large-plant.json"}


class Examples(unittest.TestCase):
    """Every example lays out completely: exit 0, every stream an orthogonal
    polyline leaving and entering its ports head-on, no two shells overlapping."""

    def check_example(self, path, *options):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "out.svg")
            result = run(path, "-o", out, *options)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn(" 0 refused", result.stdout)
            self.assertIn(out, result.stdout)
            with open(path) as f:
                streams = json.load(f)["streams"]
            root = ET.parse(out).getroot()
            lines = polylines(out)
            self.assertEqual(sorted(l.get("data-id") for l in lines), sorted(s["id"] for s in streams))
            bodies = inner_boxes(root)
            ends = {s["id"]: (s["from"][0], s["to"][0]) for s in streams}
            for line in lines:
                name, pts = line.get("data-id"), points(line)
                source, sink = ends[name]
                self.assertGreaterEqual(len(pts), 2)
                for a, b in zip(pts, pts[1:]):
                    self.assertTrue(a[0] == b[0] or a[1] == b[1], f"{name} has a diagonal step")
                self.assertTrue(leaves_through_face(bodies[source], pts[0], pts[1]), f"{name} leaves {source}")
                self.assertTrue(leaves_through_face(bodies[sink], pts[-1], pts[-2]), f"{name} enters {sink}")
                if os.path.basename(path) in CLEAR_OF_THIRD_BLOCKS:
                    for block, body in bodies.items():
                        if block not in (source, sink):
                            for a, b in zip(pts, pts[1:]):
                                self.assertFalse(touches(body, a, b), f"{name} runs through {block}")
            shells = [box(r) for r in root.iter(f"{SVG}rect") if r.get("class") == "outer"]
            for i, a in enumerate(shells):
                for b in shells[i + 1:]:
                    self.assertFalse(overlap(a, b), f"shells {a} and {b} overlap")

    def test_examples_lay_out_completely(self):
        paths = sorted(glob.glob(os.path.join(EXAMPLES, "*.json")))
        self.assertTrue(paths)
        for path in paths:
            with self.subTest(example=os.path.basename(path)):
                self.check_example(path)

    def test_drawing_y_axis_points_up_on_the_page(self):
        doc = copy.deepcopy(BASE)
        doc["blocks"][0]["at"] = [100, 250]  # A high in the drawing, B low
        doc["blocks"][1]["at"] = [300, 50]
        with tempfile.TemporaryDirectory() as tmp:
            sheet, out = os.path.join(tmp, "upright.json"), os.path.join(tmp, "out.svg")
            with open(sheet, "w") as f:
                json.dump(doc, f)
            self.assertEqual(run(sheet, "-o", out).returncode, 0)
            bodies = inner_boxes(ET.parse(out).getroot())
            self.assertLess(bodies["A"][3], bodies["B"][1])  # A's bottom above B's top

    def test_small_example_with_each_router_and_a_seed(self):
        small = os.path.join(EXAMPLES, "small-process.json")
        for options in (["--router", "routed"], ["--router", "quick"], ["--router", "clear"], ["--seed", "7"]):
            with self.subTest(options=options):
                self.check_example(small, *options)


def mutate(change):
    doc = copy.deepcopy(BASE)
    change(doc)
    return json.dumps(doc)


def set_path(doc, path, value):
    *parents, last = path
    for key in parents:
        doc = doc[key]
    if value is DELETE:
        del doc[last]
    else:
        doc[last] = value


DELETE = object()

# (name, file text, words the message must contain besides the file's name)
BAD_INPUTS = [
    ("malformed JSON", '{"drawing": {"size": [400, 300],, }', ["malformed JSON", "line 1"]),
    ("bad UTF-8", '{"drawing": "\udcff"}', ["malformed JSON", "\\xFF"]),
    ("not an object", "[1, 2]", ["the top level", "expected an object"]),
    ("deeply nested", "[" * 100000 + "]" * 100000, ["the top level", "expected an object"]),
    ("missing drawing", mutate(lambda d: set_path(d, ["drawing"], DELETE)), ['"drawing"', "missing"]),
    ("missing shell", mutate(lambda d: set_path(d, ["drawing", "shell"], DELETE)), ["drawing", '"shell"', "missing"]),
    ("shell too thin", mutate(lambda d: set_path(d, ["drawing", "shell"], 2)), ["drawing", '"shell"', "from 4"]),
    ("size a string", mutate(lambda d: set_path(d, ["drawing", "size"], "big")),
     ["drawing", '"size"', "[width, height]"]),
    ("size fractional", mutate(lambda d: set_path(d, ["blocks", 0, "size"], [40.5, 30])),
     ['blocks[0] "A"', '"size"', "integers"]),
    ("size too large", mutate(lambda d: set_path(d, ["drawing", "size"], [400, 3000000000])),
     ["drawing", '"size"', "to 100000"]),
    ("block outside drawing", mutate(lambda d: set_path(d, ["blocks", 1, "at"], [900, 150])),
     ['blocks[1] "B"', '"at"', "outside the drawing"]),
    ("block id missing", mutate(lambda d: set_path(d, ["blocks", 0, "id"], DELETE)), ["blocks[0]", '"id"', "missing"]),
    ("block id a number", mutate(lambda d: set_path(d, ["blocks", 0, "id"], 7)), ["blocks[0]", '"id"', "string"]),
    ("unknown field", mutate(lambda d: set_path(d, ["blocks", 0, "szie"], [1, 1])),
     ['blocks[0] "A"', 'unknown field "szie"']),
    ("duplicate block id", mutate(lambda d: set_path(d, ["blocks", 1, "id"], "A")),
     ['blocks[1] "A"', 'duplicate block id "A"', "blocks[0]"]),
    ("duplicate port id", mutate(lambda d: set_path(d, ["blocks", 1, "ports", 1, "id"], "in")),
     ['blocks[1] "B" ports[1]', 'duplicate port id "in"']),
    ("bad side", mutate(lambda d: set_path(d, ["blocks", 0, "ports", 0, "side"], "up")),
     ['blocks[0] "A" ports[0]', '"side"', '"up"']),
    ("side and point", mutate(lambda d: set_path(d, ["blocks", 0, "ports", 0, "at"], [1, 1])),
     ['blocks[0] "A" ports[0]', "exactly one"]),
    ("offset off the face", mutate(lambda d: set_path(d, ["blocks", 0, "ports", 0, "offset"], 16)),
     ['blocks[0] "A" ports[0]', '"offset"', "from -15 to 15"]),
    ("duplicate stream id", mutate(lambda d: d["streams"].append(
        {"id": "S1", "from": ["B", "top"], "to": ["A", "out"]})),
     ['streams[1] "S1"', 'duplicate stream id "S1"']),
    ("unknown block", mutate(lambda d: set_path(d, ["streams", 0, "to"], ["C", "in"])),
     ['streams[0] "S1"', '"to"', 'no block has the id "C"']),
    ("unknown port", mutate(lambda d: set_path(d, ["streams", 0, "from"], ["A", "in"])),
     ['streams[0] "S1"', '"from"', 'block "A" has no port "in"']),
    ("port used twice", mutate(lambda d: d["streams"].append(
        {"id": "S2", "from": ["B", "top"], "to": ["B", "in"]})),
     ['streams[1] "S2"', '"to"', 'already carries stream "S1"']),
    ("loop on one port", mutate(lambda d: set_path(d, ["streams", 0, "to"], ["A", "out"])),
     ['streams[0] "S1"', '"to"', 'starts and ends at the same port "out"']),
    ("end not a pair", mutate(lambda d: set_path(d, ["streams", 0, "from"], "A.out")),
     ['streams[0] "S1"', '"from"', "[block id, port id]"]),
    ("bad router", mutate(lambda d: set_path(d, ["streams", 0, "router"], "fast")),
     ['streams[0] "S1"', '"router"', '"fast"']),
]


class BadInput(unittest.TestCase):
    """Bad input ends with exit status 2 and a message naming file, entry and problem."""

    def test_each_kind_of_bad_input(self):
        with tempfile.TemporaryDirectory() as tmp:
            for name, text, words in BAD_INPUTS:
                with self.subTest(case=name):
                    path = os.path.join(tmp, name.replace(" ", "-") + ".json")
                    with open(path, "w", errors="surrogateescape") as f:
                        f.write(text)
                    result = run(path, "-o", os.path.join(tmp, "out.svg"))
                    self.assertEqual(result.returncode, 2, result.stderr)
                    for word in [path] + words:
                        self.assertIn(word, result.stderr)
                    self.assertNotIn("ERROR: AddressSanitizer", result.stderr)

    def test_unreadable_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            missing = os.path.join(tmp, "missing.json")
            result = run(missing, "-o", os.path.join(tmp, "out.svg"))
            self.assertEqual(result.returncode, 2)
            self.assertIn(f"{missing}: cannot read the file", result.stderr)

    def test_unwritable_output(self):
        with tempfile.TemporaryDirectory() as tmp:
            sheet = os.path.join(tmp, "ok.json")
            with open(sheet, "w") as f:
                json.dump(BASE, f)
            out = os.path.join(tmp, "no-such-dir", "out.svg")
            result = run(sheet, "-o", out)
            self.assertEqual(result.returncode, 2)
            self.assertIn(f"{out}: cannot write the file", result.stderr)

    def test_bad_command_lines(self):
        cases = [
            ([], "no flowsheet given"),
            (["a.json"], "no output given"),
            (["a.json", "-o"], "-o needs a value"),
            (["a.json", "-o", "x.svg", "--router", "fast"], "--router takes clear, quick or routed"),
            (["a.json", "-o", "x.svg", "--seed", "-1"], "--seed takes a whole number"),
            (["a.json", "-o", "x.svg", "--seed", "12x"], "--seed takes a whole number"),
            (["a.json", "-o", "x.svg", "--colour"], "unknown option --colour"),
            (["a.json", "b.json", "-o", "x.svg"], "more than one flowsheet"),
        ]
        for args, words in cases:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual(result.returncode, 2)
                self.assertIn(words, result.stderr)
                self.assertIn("usage: pfdlayout", result.stderr)

    def test_block_without_a_slot_is_reported_and_the_rest_drawn(self):
        doc = copy.deepcopy(BASE)
        doc["blocks"].append({"id": "HUGE", "size": [300, 290], "at": [200, 150], "ports": [{"id": "in", "side": "top"}]})
        doc["streams"].append({"id": "S2", "from": ["B", "top"], "to": ["HUGE", "in"]})
        with tempfile.TemporaryDirectory() as tmp:
            sheet, out = os.path.join(tmp, "crowded.json"), os.path.join(tmp, "out.svg")
            with open(sheet, "w") as f:
                json.dump(doc, f)
            result = run(sheet, "-o", out)
            self.assertEqual(result.returncode, 2)
            self.assertIn(f'{sheet}: blocks[2] "HUGE": no free slot for a 300x290 block', result.stderr)
            self.assertIn(f'{sheet}: streams[1] "S2": not routed: block "HUGE" has no place', result.stderr)
            root = ET.parse(out).getroot()
            drawn = [r.get("data-id") for r in root.iter(f"{SVG}rect") if r.get("class") == "inner"]
            self.assertEqual(drawn, ["A", "B"])
            self.assertEqual([l.get("data-id") for l in polylines(out)], ["S1"])


class Refusals(unittest.TestCase):
    TIGHT = {"drawing": {"size": [40, 40], "shell": 10},
             "blocks": [{"id": "A", "size": [10, 10], "at": [20, 20],
                         "ports": [{"id": "l", "side": "left"}, {"id": "r", "side": "right"}]}],
             "streams": [{"id": "loop", "from": ["A", "r"], "to": ["A", "l"]}]}

    def test_stream_no_router_can_route_is_reported_and_drawn_dashed(self):
        # The quick route refuses two ports of one block; in so small a drawing
        # the search's grid has no room beside the block either.
        with tempfile.TemporaryDirectory() as tmp:
            sheet, out = os.path.join(tmp, "tight.json"), os.path.join(tmp, "out.svg")
            with open(sheet, "w") as f:
                json.dump(self.TIGHT, f)
            result = run(sheet, "-o", out, "--router", "quick")
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn(" 1 refused", result.stdout)
            self.assertIn(f'{sheet}: streams[0] "loop": not routed: neither router found a route', result.stderr)
            root = ET.parse(out).getroot()
            self.assertEqual(polylines(out), [])
            self.assertEqual([l.get("data-id") for l in root.iter(f"{SVG}line")], ["loop"])


    def test_clear_router_loops_round_the_block_where_the_others_refuse(self):
        # Round the block, just inside the drawing: the default router finds
        # the loop the other two refuse.
        with tempfile.TemporaryDirectory() as tmp:
            sheet, out = os.path.join(tmp, "tight.json"), os.path.join(tmp, "out.svg")
            with open(sheet, "w") as f:
                json.dump(self.TIGHT, f)
            result = run(sheet, "-o", out)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn("(1 clear, 0 quick, 0 routed-line), 0 refused", result.stdout)
            (line,) = polylines(out)
            pts = points(line)
            body = inner_boxes(ET.parse(out).getroot())["A"]
            self.assertTrue(leaves_through_face(body, pts[0], pts[1]))
            self.assertTrue(leaves_through_face(body, pts[-1], pts[-2]))
            for a, b in zip(pts[1:], pts[2:-1]):
                self.assertFalse(touches(body, a, b), "the loop touches its block between its ends")


def random_flowsheet(rng):
    """A valid but arbitrary flowsheet: crowded or sparse, tiny or odd-sized
    blocks, ports anywhere on or off their faces, streams between any ports."""
    width, height = rng.choice([(60, 60), (300, 200), (1000, 700)])
    doc = {"drawing": {"size": [width, height], "shell": rng.choice([4, 5, 10, 23])}, "blocks": [], "streams": []}
    free_ports = []
    for b in range(rng.randint(1, 14)):
        w, h = rng.randint(1, min(width, height) // 2), rng.randint(1, min(width, height) // 2)
        block = {"id": f"B{b}", "size": [w, h], "at": [rng.randint(0, width), rng.randint(0, height)], "ports": []}
        for p in range(rng.randint(0, 4)):
            if rng.random() < 0.6:
                side = rng.choice(["left", "right", "bottom", "top"])
                half = (h if side in ("left", "right") else w) // 2
                port = {"id": f"p{p}", "side": side, "offset": rng.randint(-half, half)}
            else:
                port = {"id": f"p{p}", "at": [rng.randint(-w, w), rng.randint(-h, h)]}
            block["ports"].append(port)
            free_ports.append([f"B{b}", f"p{p}"])
        doc["blocks"].append(block)
    rng.shuffle(free_ports)
    for s in range(len(free_ports) // 2):
        stream = {"id": f"S{s}", "from": free_ports[2 * s], "to": free_ports[2 * s + 1]}
        if rng.random() < 0.3:
            stream["router"] = rng.choice(["clear", "quick", "routed"])
        doc["streams"].append(stream)
    return doc


class RandomFlowsheets(unittest.TestCase):
    """Whatever a valid flowsheet holds, the tool finishes with 0, or 2 for a
    block without a slot, and writes a well-formed SVG with every routed stream."""

    def test_random_flowsheets(self):
        rng = random.Random(20261213)
        with tempfile.TemporaryDirectory() as tmp:
            for case in range(40):
                doc = random_flowsheet(rng)
                sheet, out = os.path.join(tmp, f"random-{case}.json"), os.path.join(tmp, "out.svg")
                with open(sheet, "w") as f:
                    json.dump(doc, f)
                args = [sheet, "-o", out] + (["--seed", str(case)] if case % 3 == 0 else [])
                with self.subTest(case=case):
                    result = run(*args)
                    self.assertIn(result.returncode, (0, 2), result.stderr)
                    if result.returncode == 2:
                        self.assertIn("no free slot", result.stderr)
                    root = ET.parse(out).getroot()
                    drawn = len(root.findall(f".//{SVG}polyline")) + len(root.findall(f".//{SVG}line"))
                    self.assertLessEqual(drawn, len(doc["streams"]))


if __name__ == "__main__":
    TOOL, EXAMPLES = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1], verbosity=2)
