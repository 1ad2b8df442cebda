#!/usr/bin/env python3
"""Runs the pfdlayout tool on the examples and on bad input.

usage: test_pfdlayout.py PATH/TO/pfdlayout PATH/TO/examples
"""
import copy
import glob
import json
import os
import random
import re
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


def run(*args, stdin=None):
    return subprocess.run([TOOL, *args], input=stdin, capture_output=True, text=True, errors="replace",
                          timeout=600)


def write_sheet(directory, doc, name="in.json"):
    path = os.path.join(directory, name)
    with open(path, "w") as f:
        json.dump(doc, f)
    return path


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
CLEAR_OF_THIRD_BLOCKS = {"small-process.json", "small-process-topology.json", "large-plant.json"}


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
    ("comment not text", mutate(lambda d: set_path(d, ["blocks", 0, "comment"], [[["deep"]]])),
     ['blocks[0] "A"', '"comment"', "expected a string"]),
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
    ("offset without a side", mutate(lambda d: set_path(d, ["blocks", 0, "ports", 0, "side"], DELETE) or
                                     set_path(d, ["blocks", 0, "ports", 0, "offset"], 3)),
     ['blocks[0] "A" ports[0]', '"offset"', 'only a port given by "side"']),
    ("block at outside a sized drawing, no other centres",
     mutate(lambda d: set_path(d, ["blocks", 0, "at"], DELETE) or set_path(d, ["blocks", 1, "at"], [401, 10])),
     ['blocks[1] "B"', '"at"', "outside the drawing"]),
    ("bad router", mutate(lambda d: set_path(d, ["streams", 0, "router"], "fast")),
     ['streams[0] "S1"', '"router"', '"fast"']),
]


def tight_loop():
    """One block whose stream from one face to the other no router can route."""
    return {"drawing": {"size": [40, 40], "shell": 10},
            "blocks": [{"id": "A", "size": [10, 10], "at": [20, 20],
                        "ports": [{"id": "l", "side": "left"}, {"id": "r", "side": "right"}]}],
            "streams": [{"id": "loop", "from": ["A", "r"], "to": ["A", "l"]}]}


def crowded():
    """BASE with a block too large for any free slot and a stream to it."""
    doc = copy.deepcopy(BASE)
    doc["blocks"].append({"id": "HUGE", "size": [300, 290], "at": [200, 150], "ports": [{"id": "in", "side": "top"}]})
    doc["streams"].append({"id": "S2", "from": ["B", "top"], "to": ["HUGE", "in"]})
    return doc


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
            (["a.json", "-o", "x.svg", "--format", "png"], "--format takes svg or json"),
            (["a.json", "-o", "x.svg", "--format"], "--format needs a value"),
            (["a.json", "b.json", "-o", "x.svg"], "more than one flowsheet"),
        ]
        for args, words in cases:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual(result.returncode, 2)
                self.assertIn(words, result.stderr)
                self.assertIn("usage: pfdlayout", result.stderr)

    def test_block_without_a_slot_is_reported_and_the_rest_drawn(self):
        doc = crowded()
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


class CommandLine(unittest.TestCase):
    """Standard input and output, help and version."""

    def test_standard_streams_carry_the_same_drawing_as_files(self):
        small = os.path.join(EXAMPLES, "small-process.json")
        with open(small) as f:
            text = f.read()
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "out.svg")
            self.assertEqual(run(small, "-o", out).returncode, 0)
            with open(out) as f:
                from_files = f.read()
        cases = [(["-", "-o", "-"], text), ([small, "-o", "-"], None)]
        for args, stdin in cases:
            with self.subTest(args=args):
                result = run(*args, stdin=stdin)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout, from_files)
                # The summary keeps off the drawing's stream.
                self.assertIn("17 blocks placed", result.stderr)
                self.assertIn("-> <stdout>", result.stderr)

    def test_bad_input_on_standard_input_is_named_so(self):
        result = run("-", "-o", "-", stdin='{"drawing": 1}')
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stdout, "")
        self.assertIn('pfdlayout: <stdin>: drawing: expected an object', result.stderr)

    def test_help_describes_every_option(self):
        for flag in ("-h", "--help"):
            with self.subTest(flag=flag):
                result = run(flag)
                self.assertEqual(result.returncode, 0)
                usage, _, rest = result.stdout.partition("\n\n")
                self.assertTrue(usage.startswith("usage: pfdlayout"))
                # Every option of the usage line, and the ones it leaves out,
                # has a line of its own below.
                options = set(re.findall(r"\[(-[-\w]+)", usage)) | {"-o", "--help", "--version"}
                described = set()
                for line in rest.splitlines():
                    if line.startswith("  -"):
                        described |= set(re.findall(r"-[-\w]+", line[2:].split("  ")[0]))
                self.assertLessEqual(options, described)
                self.assertLessEqual({"--router", "--format", "--seed", "--no-labels"}, options)

    def test_version(self):
        result = run("--version")
        self.assertEqual(result.returncode, 0)
        self.assertRegex(result.stdout, r"^pfdlayout \d+\.\d+\.\d+\n$")


# Fields the tool adds to each kind of entry of a laid-out file.
LAID_OUT_FIELDS = {"drawing": {"extents"}, "block": {"placed"}, "port": {"point", "face"},
                   "stream": {"route", "routedBy"}, "top": {"summary"}}


def without_laid_out_fields(doc):
    doc = copy.deepcopy(doc)
    for key in LAID_OUT_FIELDS["top"]:
        doc.pop(key, None)
    for key in LAID_OUT_FIELDS["drawing"]:
        doc["drawing"].pop(key, None)
    for block in doc["blocks"]:
        for key in LAID_OUT_FIELDS["block"]:
            block.pop(key, None)
        for port in block.get("ports", []):
            for key in LAID_OUT_FIELDS["port"]:
                port.pop(key, None)
    for stream in doc.get("streams", []):
        for key in LAID_OUT_FIELDS["stream"]:
            stream.pop(key, None)
    return doc


class LaidOutJson(unittest.TestCase):
    """-o FILE.json writes the input with the layout added; it lays out again the same way."""

    def lay_out(self, sheet, out, *options):
        result = run(sheet, "-o", out, *options)
        self.assertIn(result.returncode, (0, 2), result.stderr)
        self.assertNotIn("Sanitizer", result.stderr)
        return result

    def test_laid_out_file_lays_out_again_the_same(self):
        examples = {}
        for name in ("small-process.json", "small-process-topology.json"):
            with open(os.path.join(EXAMPLES, name)) as f:
                examples[name] = json.load(f)
        cases = [("small example", examples["small-process.json"], 0),
                 ("topology only", examples["small-process-topology.json"], 0), ("base", BASE, 0),
                 ("refused stream", tight_loop(), 0), ("block without a slot", crowded(), 2)]
        with tempfile.TemporaryDirectory() as tmp:
            for name, doc, status in cases:
                with self.subTest(case=name):
                    sheet = write_sheet(tmp, doc)
                    first, second = os.path.join(tmp, "first.json"), os.path.join(tmp, "second.json")
                    self.assertEqual(self.lay_out(sheet, first).returncode, status)
                    self.assertEqual(self.lay_out(first, second).returncode, status)
                    with open(first) as f:
                        laid_out = json.load(f)
                    with open(second) as f:
                        again = json.load(f)
                    self.assertEqual(without_laid_out_fields(laid_out), doc)
                    # Timings live in the summary alone and are all that may differ.
                    for d in (laid_out, again):
                        d["summary"].pop("milliseconds")
                    self.assertEqual(again, laid_out)
                    # The picture of either file is the same too.
                    svgs = []
                    for source in (sheet, first):
                        out = os.path.join(tmp, "out.svg")
                        self.lay_out(source, out)
                        with open(out) as f:
                            svgs.append(f.read())
                    self.assertEqual(svgs[0], svgs[1])
                    self.check_consistent(laid_out, out)

    def check_consistent(self, doc, svg):
        """The laid-out fields agree with each other and with the picture."""
        root = ET.parse(svg).getroot()
        bodies = inner_boxes(root)
        summary = doc["summary"]
        placed = [b for b in doc["blocks"] if "placed" in b]
        self.assertEqual(summary["placed"], len(placed))
        self.assertEqual(summary["unplaced"], len(doc["blocks"]) - len(placed))
        self.assertEqual(sorted(bodies), sorted(b["id"] for b in placed))
        ports = {}
        for block in placed:
            left, top, right, bottom = bodies[block["id"]]
            self.assertEqual((right - left, bottom - top), tuple(block["size"]))
            for port in block.get("ports", []):
                self.assertIn(port["face"], ("left", "right", "bottom", "top"))
                ports[(block["id"], port["id"])] = tuple(port["point"])
        drawn = {l.get("data-id"): l for l in polylines(svg)}
        counts = {"clear": 0, "quick": 0, "routed": 0, "refused": 0}
        length = 0
        for stream in doc.get("streams", []):
            counts[stream["routedBy"]] += 1
            if stream["routedBy"] == "refused":
                self.assertNotIn("route", stream)
                continue
            route = [tuple(p) for p in stream["route"]]
            self.assertEqual(route[0], ports[tuple(stream["from"])])
            self.assertEqual(route[-1], ports[tuple(stream["to"])])
            self.assertEqual(len(points(drawn[stream["id"]])), len(route))
            length += sum(abs(a[0] - b[0]) + abs(a[1] - b[1]) for a, b in zip(route, route[1:]))
        self.assertEqual({k: summary[k] for k in counts}, counts)
        self.assertEqual(summary["length"], length)

    def test_format_from_the_name_or_the_option(self):
        small = os.path.join(EXAMPLES, "small-process.json")
        with tempfile.TemporaryDirectory() as tmp:
            cases = [
                ([os.path.join(tmp, "out.json")], "json"),
                ([os.path.join(tmp, "out.svg")], "svg"),
                ([os.path.join(tmp, "out.txt")], "svg"),
                ([os.path.join(tmp, "out.json"), "--format", "svg"], "svg"),
                ([os.path.join(tmp, "out.svg"), "--format", "json"], "json"),
                (["-"], "svg"),
                (["-", "--format", "json"], "json"),
            ]
            for (out, *options), kind in cases:
                with self.subTest(out=os.path.basename(out), options=options):
                    result = self.lay_out(small, out, *options)
                    self.assertEqual(result.returncode, 0)
                    if out == "-":
                        text = result.stdout
                    else:
                        with open(out) as f:
                            text = f.read()
                        os.remove(out)
                    if kind == "json":
                        self.assertEqual(json.loads(text)["summary"]["placed"], 17)
                    else:
                        self.assertEqual(ET.fromstring(text).tag, f"{SVG}svg")


def topology(blocks, streams, drawing=None, centres=None):
    """A flowsheet of 40x30 blocks joined by streams "A>B", ports chosen by the tool."""
    doc = {"drawing": drawing or {"shell": 10}, "blocks": [], "streams": []}
    ports = {b: [] for b in blocks}
    for i, link in enumerate(streams):
        source, sink = link.split(">")
        ports[source].append(f"out{i}")
        ports[sink].append(f"in{i}")
        doc["streams"].append({"id": f"S{i}", "from": [source, f"out{i}"], "to": [sink, f"in{i}"]})
    for b in blocks:
        block = {"id": b, "size": [40, 30], "ports": [{"id": p} for p in ports[b]]}
        if centres and b in centres:
            block["at"] = centres[b]
        doc["blocks"].append(block)
    return doc


class TopologyOnly(unittest.TestCase):
    """Blocks without wished centres are laid out left to right along their
    streams, ports without faces face the other end, drawings without a size fit."""

    def lay_out(self, doc):
        with tempfile.TemporaryDirectory() as tmp:
            sheet, out = write_sheet(tmp, doc), os.path.join(tmp, "out.json")
            result = run(sheet, "-o", out)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn(" 0 refused", result.stdout)
            with open(out) as f:
                laid_out = json.load(f)
        centres = {b["id"]: tuple(b["placed"]) for b in laid_out["blocks"]}
        faces = {(b["id"], p["id"]): p["face"] for b in laid_out["blocks"] for p in b["ports"]}
        return laid_out, centres, faces

    def test_layered_left_to_right(self):
        cases = [
            # (blocks, streams, the order left to right, {port: face})
            ("ABC", ["A>B", "B>C"], "ABC", {("A", "out0"): "right", ("B", "in0"): "left", ("C", "in1"): "left"}),
            # The recycle C>A runs back: the order stays, its ends face each other.
            ("ABC", ["A>B", "B>C", "C>A"], "ABC", {("C", "out2"): "left", ("A", "in2"): "right",
                                                   ("A", "out0"): "right"}),
            # A feed listed last still comes first; two products share a column.
            ("PQFR", ["F>R", "R>P", "R>Q"], "FRP", {("R", "out1"): "right", ("R", "out2"): "right"}),
        ]
        for blocks, streams, order, expected_faces in cases:
            with self.subTest(streams=streams):
                laid_out, centres, faces = self.lay_out(topology(blocks, streams))
                xs = [centres[b][0] for b in order]
                self.assertEqual(xs, sorted(xs))
                self.assertEqual(len(set(xs)), len(xs))
                for port, face in expected_faces.items():
                    self.assertEqual(faces[port], face, port)
                # Ports sharing a face are spread along it, not stacked.
                points = [tuple(p["point"]) for b in laid_out["blocks"] for p in b["ports"]]
                self.assertEqual(len(set(points)), len(points))

    def test_chosen_faces_make_room_for_given_ports(self):
        for blocks, streams in (("PV", ["P>V"]), ("PQV", ["P>V", "Q>V"])):
            with self.subTest(streams=streams):
                doc = topology(blocks, streams)
                doc["blocks"][-1]["ports"].append({"id": "fixed", "side": "left"})
                laid_out, centres, faces = self.lay_out(doc)
                inlets = [f"in{i}" for i in range(len(streams))]
                self.assertEqual({faces[("V", p)] for p in inlets}, {"left"})
                points = {p["id"]: tuple(p["point"]) for p in laid_out["blocks"][-1]["ports"]}
                self.assertEqual(points["fixed"][1], centres["V"][1])  # still at the middle of its face
                self.assertEqual(len(set(points.values())), len(points))
                if len(streams) == 2:
                    # The inlet from the higher source sits higher on the face.
                    higher, lower = ("in0", "in1") if centres["P"][1] > centres["Q"][1] else ("in1", "in0")
                    self.assertGreater(points[higher][1], points[lower][1])

    def test_given_centres_and_sizes_are_kept(self):
        cases = [
            ("drawing sized, no centres", {"size": [900, 500], "shell": 10}, {}),
            ("drawing sized, one centre", {"size": [900, 500], "shell": 10}, {"B": [450, 400]}),
            ("no size, one centre", {"shell": 10}, {"C": [700, 600]}),
            ("no size, every centre", {"shell": 10}, {"A": [100, 100], "B": [300, 100], "C": [500, 300]}),
        ]
        for name, drawing, centres in cases:
            with self.subTest(case=name):
                doc = topology("ABC", ["A>B", "B>C"], drawing, centres)
                laid_out, placed, _ = self.lay_out(doc)
                for block, at in centres.items():
                    self.assertEqual(placed[block], tuple(at))
                lo_x, lo_y, hi_x, hi_y = laid_out["drawing"]["extents"]
                self.assertGreaterEqual(min(lo_x, lo_y), 0)
                if "size" in drawing:
                    self.assertLessEqual(hi_x, drawing["size"][0])
                    self.assertLessEqual(hi_y, drawing["size"][1])
                self.assertEqual(laid_out["drawing"].get("size"), drawing.get("size"))


def labels(root):
    """Stream id -> (x, y) of its label's left end, at the middle of its height."""
    group = [g for g in root.iter(f"{SVG}g") if g.get("class") == "labels"]
    if not group:
        return {}
    return {t.get("data-id"): (int(t.get("x")), int(t.get("y"))) for t in group[0].iter(f"{SVG}text")}


class StreamLabels(unittest.TestCase):
    """Every routed stream's id is drawn beside its longest segment, off the
    blocks and the other labels; --no-labels leaves them out."""

    def test_labels_sit_beside_the_longest_segment_and_keep_clear(self):
        for example in ("small-process.json", "small-process-topology.json"):
            with self.subTest(example=example), tempfile.TemporaryDirectory() as tmp:
                out = os.path.join(tmp, "out.svg")
                self.assertEqual(run(os.path.join(EXAMPLES, example), "-o", out).returncode, 0)
                root = ET.parse(out).getroot()
                height = int(root.find(f"{SVG}g[@class='labels']").get("font-size"))
                found = labels(root)
                lines = {l.get("data-id"): points(l) for l in polylines(out)}
                self.assertEqual(sorted(found), sorted(lines))
                boxes = {}
                for name, (x, y) in found.items():
                    # The text's box, at the width the writer allows a glyph.
                    boxes[name] = (x, y - height // 2, x + len(name) * height * 3 // 5, y + height - height // 2)
                    pts = lines[name]
                    a, b = max(zip(pts, pts[1:]), key=lambda s: abs(s[0][0] - s[1][0]) + abs(s[0][1] - s[1][1]))
                    grown = (boxes[name][0] - height, boxes[name][1] - height,
                             boxes[name][2] + height, boxes[name][3] + height)
                    self.assertTrue(touches(grown, a, b), f"label {name} is away from its longest segment")
                for block, body in inner_boxes(root).items():
                    for name, label in boxes.items():
                        self.assertFalse(overlap(label, body), f"label {name} covers {block}")
                names = sorted(boxes)
                for i, a in enumerate(names):
                    for b in names[i + 1:]:
                        self.assertFalse(overlap(boxes[a], boxes[b]), f"labels {a} and {b} overlap")

    def test_no_labels_leaves_them_out_and_the_rest_as_it_was(self):
        small = os.path.join(EXAMPLES, "small-process.json")
        with tempfile.TemporaryDirectory() as tmp:
            with_labels, without = os.path.join(tmp, "with.svg"), os.path.join(tmp, "without.svg")
            self.assertEqual(run(small, "-o", with_labels).returncode, 0)
            self.assertEqual(run(small, "-o", without, "--no-labels").returncode, 0)
            self.assertEqual(labels(ET.parse(without).getroot()), {})
            self.assertEqual([points(l) for l in polylines(without)], [points(l) for l in polylines(with_labels)])


class FuzzSeeds(unittest.TestCase):
    """The fuzz target's seeds, and any input it found once and was fixed for,
    go through the tool: laid out, or refused with a message."""

    def test_fuzz_seeds(self):
        seeds = sorted(glob.glob(os.path.join(EXAMPLES, "..", "fuzz", "flowsheet-corpus", "*")))
        self.assertTrue(seeds)
        with tempfile.TemporaryDirectory() as tmp:
            for seed in seeds:
                with self.subTest(seed=os.path.basename(seed)):
                    result = run(seed, "-o", os.path.join(tmp, "out.svg"))
                    self.assertIn(result.returncode, (0, 2), result.stderr)
                    self.assertNotIn("Sanitizer", result.stderr)
                    if result.returncode == 2:
                        self.assertIn(f"pfdlayout: {seed}: ", result.stderr)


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
