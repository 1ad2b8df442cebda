/*
 * Turns the checked input text back into a JSON document and prints it with the layout's findings
 * written in. Anything an earlier layout added is removed first. Then the placed centres, port
 * points and faces, each stream's outcome and route, and a summary are written in.
 * WriteLaidOutJson does all of this in one pass over the Picture; Dump, IsFlat and the name
 * helpers only shape the text. Blocks and ports are found by the indices the Picture carries and
 * streams by position, so the Picture must come from the same text.
 */
#include "JsonWriter.h"

#include <nlohmann/json.hpp>

namespace {

// Keeps the fields in the order the input has them.
using Json = nlohmann::ordered_json;

// A point is a two-item array [x, y], which IsFlat treats as flat so it prints on one line.
Json Point(int x, int y) { return Json::array({x, y}); }

// Any side code other than the four faces, such as a port with no side, is written as "none".
const char* FaceName(int side) {
    switch (side) {
        case CPfdPort::SideLoX:
            return "left";
        case CPfdPort::SideHiX:
            return "right";
        case CPfdPort::SideLoY:
            return "bottom";
        case CPfdPort::SideHiY:
            return "top";
        default:
            return "none";
    }
}

const char* OutcomeName(RouteOutcome outcome) {
    switch (outcome) {
        case RouteOutcome::Clear:
            return "clear";
        case RouteOutcome::Quick:
            return "quick";
        case RouteOutcome::Routed:
            return "routed";
        case RouteOutcome::Refused:
            return "refused";
    }
    // Reached only by a value outside the four enumerators.
    return "refused";
}

// Objects are never flat. An array is flat when none of its items is an object and every array
// item's first element is flat: a route [[0,0],[5,0]] is flat because 0 is.
bool IsFlat(const Json& value) {
    if (value.is_object()) return false;
    if (!value.is_array()) return true;
    for (const Json& item : value)
        if (item.is_object() || (item.is_array() && !item.empty() && !IsFlat(item[0]))) return false;
    return true;
}

// Indented JSON with points, sizes and routes kept on one line each: a route
// of thirty points reads as one line, not ninety.
void Dump(const Json& value, int indent, std::ostream& out) {
    // Flat values are written compactly by dump(), so a whole route or point stays on one line.
    if (IsFlat(value)) {
        out << value.dump();
        return;
    }
    const std::string inside(indent + 2, ' ');
    const bool object = value.is_object();
    out << (object ? "{" : "[");
    bool first = true;
    for (auto item = value.begin(); item != value.end(); ++item) {
        // Every item starts on a new line, with a comma before all but the first. An empty object
        // therefore prints as "{", a newline and "}".
        out << (first ? "\n" : ",\n") << inside;
        // Keys are dumped as JSON strings so that quotes and escapes in them come out valid.
        if (object) out << Json(item.key()).dump() << ": ";
        Dump(item.value(), indent + 2, out);
        first = false;
    }
    out << "\n" << std::string(indent, ' ') << (object ? "}" : "]");
}

Json Summary(const LayoutReport& report) {
    Json summary = Json::object();
    summary["placed"] = report.placed;
    // A count only: the reasons for unplaced blocks are not written here.
    summary["unplaced"] = report.unplaced.size();
    summary["clear"] = report.clear;
    summary["quick"] = report.quick;
    summary["routed"] = report.routed;
    summary["refused"] = report.refused;
    summary["length"] = report.length;
    summary["bends"] = report.bends;
    summary["milliseconds"] = report.milliseconds;
    return summary;
}

}  // namespace

// Starts from the parsed input, so every field of the file stays, in its own order, around the
// ones written here.
void WriteLaidOutJson(std::ostream& out, const std::string& input, const Picture& picture,
                      const LayoutReport& report) {
    Json doc = Json::parse(input);
    const Box& e = picture.extents;
    doc["drawing"]["extents"] = Json::array({e.loX, e.loY, e.hiX, e.hiY});

    // What an earlier layout wrote is replaced, and dropped where this one
    // found nothing (a block without a slot, a stream without a route).
    Json& blocks = doc["blocks"];
    for (Json& block : blocks) {
        block.erase("placed");
        if (block.contains("ports"))
            for (Json& port : block["ports"]) {
                port.erase("point");
                port.erase("face");
            }
    }
    // block.index is the block's position in the file, so it names its entry in "blocks".
    for (const PictureBlock& block : picture.blocks) blocks[block.index]["placed"] = Point(block.x, block.y);
    for (const PicturePort& port : picture.ports) {
        // port.port is the port's position in its block's "ports" array.
        Json& entry = blocks[port.block]["ports"][port.port];
        entry["point"] = Point(port.x, port.y);
        entry["face"] = FaceName(port.side);
    }

    // Picture.streams is in file order, so stream s here is entry s of the file's "streams".
    if (doc.contains("streams"))
        for (std::size_t s = 0; s < picture.streams.size(); ++s) {
            const PictureStream& stream = picture.streams[s];
            Json& entry = doc["streams"][s];
            entry.erase("route");
            entry["routedBy"] = OutcomeName(stream.outcome);
            // A refused stream keeps its outcome but gets no route, since the old one was erased
            // just above.
            if (stream.outcome == RouteOutcome::Refused) continue;
            Json route = Json::array();
            for (std::size_t i = 0; i < stream.path.xs.size(); ++i)
                route.push_back(Point(stream.path.xs[i], stream.path.ys[i]));
            entry["route"] = route;
        }

    // Replaces any summary an earlier layout wrote.
    doc["summary"] = Summary(report);
    Dump(doc, 0, out);
    out << "\n";
}
