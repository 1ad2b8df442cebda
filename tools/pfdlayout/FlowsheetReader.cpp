/*
 * Turns the flowsheet's JSON text into a checked Flowsheet. ReadText takes the bytes from a file
 * or from standard input, and ParseFlowsheet parses them. Each JSON object is wrapped in a Fields,
 * which rejects unknown fields and checks every value it hands out. The drawing is read first,
 * because its size bounds each block's size and centre. The blocks come next, with their ports,
 * and then the streams, whose ends PortIndex resolves against all the blocks. The first problem
 * found throws InputError naming the entry and field, and reading stops there.
 */
#include "FlowsheetReader.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>
#include <utility>

namespace {

using nlohmann::json;

// Sizes, centres and port points are all capped by the drawing limit the library is kept within.
constexpr int kMaxExtent = kMaxDrawingExtent;
constexpr int kMinShell = 4;  // the routed-line grid steps in quarters of the shell
constexpr int kMaxShell = 1000;
// Used when the drawing gives no "textHeight".
constexpr int kDefaultTextHeight = 12;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A short description of a JSON value for messages: its type, and the value
// itself when it is a short scalar.
std::string Describe(const json& value) {
    if (value.is_string()) return "the string " + value.dump();
    if (value.is_number() || value.is_boolean()) return value.dump();
    if (value.is_null()) return "null";
    // Anything left is an array or an object; only its type is named, so a large value does not
    // flood the message.
    return std::string("an ") + (value.is_array() ? "array" : "object");
}

// One JSON object of the file with the name it has in messages (`blocks[2]
// "R-101"`).  The lists of known fields end with what the tool writes into a
// laid-out file (extents, placed, point, face, route, routedBy, summary):
// accepted so that such a file reads back, and ignored, since the layout
// finds them anew.  Every read checks presence, type and range and throws
// InputError naming the entry, the field and the problem.
class Fields {
public:
    // The fields are checked before any value is read, so a misspelled key fails even when every
    // required one is present. "comment" is accepted on every object in addition to the listed
    // keys. value_ is held by reference, so the json must outlive this object.
    Fields(const json& value, std::string entry, std::initializer_list<const char*> known)
        : value_(value), entry_(std::move(entry)) {
        if (!value_.is_object()) Fail("expected an object, got " + Describe(value_));
        for (const auto& item : value_.items()) {
            bool isKnown = item.key() == "comment";
            for (const char* key : known) isKnown = isKnown || item.key() == key;
            if (!isKnown) Fail("unknown field " + Quoted(item.key()));
        }
        // A comment is text: anything else could nest without bound, and a
        // laid-out file writes the comment back out.
        if (Has("comment") && !value_.at("comment").is_string())
            FailField("comment", "expected a string, got " + Describe(value_.at("comment")));
    }

    const std::string& Entry() const { return entry_; }
    bool Has(const char* key) const { return value_.contains(key); }

    // Fail is [[noreturn]], so readers such as ReadFace may end in a FailField call with no return
    // statement.
    [[noreturn]] void Fail(const std::string& problem) const { throw InputError(entry_, problem); }
    [[noreturn]] void FailField(const char* key, const std::string& problem) const {
        Fail("field " + Quoted(key) + ": " + problem);
    }

    const json& Required(const char* key) const {
        if (!Has(key)) FailField(key, "missing");
        return value_.at(key);
    }

    int Int(const char* key, int lo, int hi) const { return CheckedInt(key, Required(key), lo, hi); }
    // The fallback covers only an absent key; a present value that is wrong still fails. For
    // example, "textHeight": "12" is a string and throws.
    int Int(const char* key, int lo, int hi, int fallback) const {
        return Has(key) ? Int(key, lo, hi) : fallback;
    }

    std::string Text(const char* key) const {
        const json& value = Required(key);
        // Empty strings are refused, so ids and tags are never empty.
        if (!value.is_string() || value.get<std::string>().empty())
            FailField(key, "expected a non-empty string, got " + Describe(value));
        return value.get<std::string>();
    }
    std::string Text(const char* key, const std::string& fallback) const {
        return Has(key) ? Text(key) : fallback;
    }

    // [a, b], two integers from lo to hi, described as `shape` in messages.
    std::pair<int, int> IntPair(const char* key, const char* shape, int lo, int hi) const {
        const json& value = Required(key);
        const std::string expected = std::string("expected ") + shape + ", two integers from " +
                                     std::to_string(lo) + " to " + std::to_string(hi);
        if (!value.is_array() || value.size() != 2 || !IsInt(value[0], lo, hi) || !IsInt(value[1], lo, hi))
            FailField(key, expected + ", got " + value.dump());
        return {value[0].get<int>(), value[1].get<int>()};
    }

    // [block, port], two non-empty strings.
    std::pair<std::string, std::string> NamePair(const char* key) const {
        const json& value = Required(key);
        if (!value.is_array() || value.size() != 2 || !IsName(value[0]) || !IsName(value[1]))
            FailField(key, "expected [block id, port id], two non-empty strings, got " + value.dump());
        return {value[0].get<std::string>(), value[1].get<std::string>()};
    }

    const json& Array(const char* key) const {
        const json& value = Required(key);
        if (!value.is_array()) FailField(key, "expected an array, got " + Describe(value));
        return value;
    }

private:
    static bool IsInt(const json& value, int lo, int hi) {
        // Floating values such as 3.0 are not integers here and fail, even when whole.
        if (!value.is_number_integer()) return false;
        // Non-negative numbers arrive unsigned and may not fit a signed type.
        if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned>(hi))
            return false;
        // Past the unsigned check the value fits long long, and negative values compare correctly
        // against a negative lo.
        const long long v = value.get<long long>();
        return v >= lo && v <= hi;
    }
    static bool IsName(const json& value) { return value.is_string() && !value.get<std::string>().empty(); }

    int CheckedInt(const char* key, const json& value, int lo, int hi) const {
        if (!IsInt(value, lo, hi))
            FailField(key, "expected an integer from " + std::to_string(lo) + " to " + std::to_string(hi) +
                               ", got " + Describe(value));
        // The value is already known to lie within [lo, hi], which fits an int.
        return value.get<int>();
    }

    const json& value_;
    std::string entry_;
};

// `blocks[2] "R-101"`: the position in its list, and the id when it has one.
std::string EntryName(const char* list, std::size_t index, const json& value) {
    // The id is added through dump(), so it appears quoted and escaped. A missing or non-string id
    // leaves only the position, as in blocks[2].
    std::string entry = std::string(list) + "[" + std::to_string(index) + "]";
    if (value.is_object() && value.contains("id") && value["id"].is_string())
        entry += " " + value["id"].dump();
    return entry;
}

// The static lets the returned reference outlive the call, so an absent optional list loops like
// an empty one.
const json& EmptyList() {
    static const json empty = json::array();
    return empty;
}

// The parser quotes what it last read, which may be any bytes: show those
// that are not printable ASCII as \xNN.
std::string Printable(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Example: a newline byte 0x0A fails this test and becomes the four characters \x0A, from
        // its high nibble 0 and low nibble A.
        if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

json ParseText(const std::string& text) {
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        // Keep the parser's own words ("parse error at line 3, column 7: ...")
        // without its internal error-code prefix.
        std::string what = e.what();
        // rfind(..., 0) == 0 is a starts-with test. For example, "[json.exception.parse_error.101]
        // parse error ..." loses everything up to and including "] ".
        const std::size_t end = what.find("] ");
        if (what.rfind("[json.exception", 0) == 0 && end != std::string::npos) what.erase(0, end + 2);
        // There is no object to name yet, so the entry is left empty.
        throw InputError("", "malformed JSON: " + Printable(what));
    }
}

Face ReadFace(const Fields& port) {
    static const std::pair<const char*, Face> kFaces[] = {
        {"left", Face::Left}, {"right", Face::Right}, {"bottom", Face::Bottom}, {"top", Face::Top}};
    // Matching is exact and lowercase, so "Left" fails.
    const std::string name = port.Text("side");
    for (const auto& [word, face] : kFaces)
        if (name == word) return face;
    port.FailField("side", "expected one of left, right, bottom, top, got " + Quoted(name));
}

PortDef ReadPort(const json& value, const std::string& entry, const BlockDef& block) {
    const Fields port(value, entry, {"id", "side", "offset", "at", "point", "face"});
    PortDef def;
    def.id = port.Text("id");
    // There are three cases: "side" gives a face, "at" gives a point, and neither leaves the face
    // to the stream layout. An offset is allowed only with "side".
    if (port.Has("side") && port.Has("at"))
        port.Fail("give exactly one of \"side\" and \"at\", or neither to have the face chosen");
    if (!port.Has("side") && !port.Has("at")) {
        if (port.Has("offset")) port.FailField("offset", "only a port given by \"side\" takes an offset");
        def.faceGiven = false;
    } else if (port.Has("side")) {
        def.face = ReadFace(port);
        const bool vertical = def.face == Face::Left || def.face == Face::Right;
        // The left and right faces run along the block's height, the others along its width. For
        // example, a 40 by 21 block with a left port gives half = 21 / 2 = 10, so the offset runs
        // from -10 to 10. The default of 0 is the face's middle.
        const int half = (vertical ? block.height : block.width) / 2;
        def.offset = port.Int("offset", -half, half, 0);
    } else {
        if (port.Has("offset")) port.FailField("offset", "only a port given by \"side\" takes an offset");
        def.onFace = false;
        // The point is not checked against the block's size, since the library moves it onto the
        // nearest face.
        std::tie(def.dx, def.dy) =
            port.IntPair("at", "[dx, dy] from the block's centre", -kMaxExtent, kMaxExtent);
    }
    return def;
}

BlockDef ReadBlock(const json& value, std::size_t index, const Flowsheet& sheet) {
    // The name is built from the raw value before its id is checked, so even a malformed entry can
    // be named.
    const std::string entry = EntryName("blocks", index, value);
    const Fields block(value, entry, {"id", "tag", "size", "at", "ports", "placed"});
    BlockDef def;
    def.id = block.Text("id");
    // Without a "tag", the id serves as the tag.
    def.tag = block.Text("tag", def.id);
    // In a sized drawing, each side of the block is bounded by the drawing's shorter side. For
    // example, 800 by 600 allows up to 600 on either axis. Unsized, the bound is kMaxExtent.
    std::tie(def.width, def.height) = block.IntPair(
        "size", "[width, height]", 1, sheet.sized ? std::min(sheet.width, sheet.height) : kMaxExtent);
    def.hasCentre = block.Has("at");
    if (def.hasCentre) {
        // The centre may lie on the drawing's edge, since x == width still passes.
        const auto [x, y] =
            block.IntPair("at", "[x, y], the wished centre inside the drawing", 0, kMaxExtent);
        if (sheet.sized && (x > sheet.width || y > sheet.height))
            block.FailField("at", "the centre (" + std::to_string(x) + ", " + std::to_string(y) +
                                      ") lies outside the drawing");
        def.x = x;
        def.y = y;
    }
    // Port ids need be unique only within their block.
    std::map<std::string, std::size_t> portIds;
    const json& ports = block.Has("ports") ? block.Array("ports") : EmptyList();
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const std::string portEntry = entry + " ports[" + std::to_string(i) + "]";
        // ReadPort needs def's width and height, which are already read, to bound its offset.
        PortDef port = ReadPort(ports[i], portEntry, def);
        // A failed emplace keeps the first index, which the message then quotes.
        if (!portIds.emplace(port.id, i).second)
            throw InputError(portEntry, "duplicate port id " + Quoted(port.id) + ", already used by ports[" +
                                            std::to_string(portIds[port.id]) + "]");
        def.ports.push_back(std::move(port));
    }
    return def;
}

// Finds the port a stream end names; `used` remembers which stream took each
// port, because a port carries at most one stream.
class PortIndex {
public:
    // Block ids are already unique here, so each id maps to exactly one index.
    explicit PortIndex(const std::vector<BlockDef>& blocks) : blocks_(blocks) {
        for (std::size_t b = 0; b < blocks.size(); ++b) byId_.emplace(blocks[b].id, b);
    }

    PortRef Find(const Fields& stream, const char* key, const std::string& streamId) {
        const auto [blockId, portId] = stream.NamePair(key);
        const auto block = byId_.find(blockId);
        if (block == byId_.end()) stream.FailField(key, "no block has the id " + Quoted(blockId));
        const std::vector<PortDef>& ports = blocks_[block->second].ports;
        for (std::size_t p = 0; p < ports.size(); ++p) {
            if (ports[p].id != portId) continue;
            // The emplace both claims the (block, port) pair for this stream and finds whichever
            // stream claimed it earlier.
            const auto [taken, isNew] = used_.emplace(std::make_pair(block->second, p), streamId);
            // Stream ids are unique before Find is called, so a port already held by this same id
            // was taken by this stream's own "from" end.
            if (!isNew && taken->second == streamId)
                stream.FailField(key, "the stream starts and ends at the same port " + Quoted(portId));
            if (!isNew)
                stream.FailField(key, "port " + Quoted(portId) + " of block " + Quoted(blockId) +
                                          " already carries stream " + Quoted(taken->second));
            return PortRef{block->second, p};
        }
        // This is reached only when no port of the block carries the id.
        stream.FailField(key, "block " + Quoted(blockId) + " has no port " + Quoted(portId));
    }

private:
    const std::vector<BlockDef>& blocks_;
    std::map<std::string, std::size_t> byId_;
    std::map<std::pair<std::size_t, std::size_t>, std::string> used_;
};

// Like sides, router names must match exactly and in lowercase.
Router ReadRouter(const Fields& stream) {
    const std::string name = stream.Text("router");
    if (name == "clear") return Router::Clear;
    if (name == "quick") return Router::Quick;
    if (name == "routed") return Router::Routed;
    stream.FailField("router", "expected \"clear\", \"quick\" or \"routed\", got " + Quoted(name));
}

}  // namespace

std::string ReadText(const std::string& path) {
    std::ostringstream text;
    // "-" reads standard input.
    if (path == "-") {
        text << std::cin.rdbuf();
        if (std::cin.bad()) throw InputError("", "cannot read the file");
        return text.str();
    }
    // Binary mode passes the bytes to the parser unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputError("", "cannot read the file");
    text << in.rdbuf();
    // bad() reports a failed read, as opposed to simply reaching the end of the file.
    if (in.bad()) throw InputError("", "cannot read the file");
    return text.str();
}

Flowsheet ParseFlowsheet(const std::string& text) {
    const json root = ParseText(text);
    const Fields top(root, "the top level", {"drawing", "blocks", "streams", "summary"});
    Flowsheet sheet;
    const Fields drawing(top.Required("drawing"), "drawing", {"size", "shell", "textHeight", "extents"});
    // Without a size, blocks and their centres are bounded only by kMaxExtent.
    sheet.sized = drawing.Has("size");
    if (sheet.sized)
        std::tie(sheet.width, sheet.height) = drawing.IntPair("size", "[width, height]", 1, kMaxExtent);
    // "shell" is required and must lie from 4 to 1000; "textHeight" is optional.
    sheet.shell = drawing.Int("shell", kMinShell, kMaxShell);
    sheet.textHeight = drawing.Int("textHeight", 1, kMaxShell, kDefaultTextHeight);

    std::map<std::string, std::size_t> blockIds;
    // "blocks" is required but may be an empty array, while "streams" may be left out entirely.
    const json& blocks = top.Array("blocks");
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        BlockDef block = ReadBlock(blocks[i], i, sheet);
        if (!blockIds.emplace(block.id, i).second)
            throw InputError(EntryName("blocks", i, blocks[i]), "duplicate block id " + Quoted(block.id) +
                                                                    ", already used by blocks[" +
                                                                    std::to_string(blockIds[block.id]) + "]");
        sheet.blocks.push_back(std::move(block));
    }

    // The index is built after all blocks are read, so a stream may name any block whatever the
    // order of the lists.
    PortIndex ports(sheet.blocks);
    std::map<std::string, std::size_t> streamIds;
    const json& streams = top.Has("streams") ? top.Array("streams") : EmptyList();
    for (std::size_t i = 0; i < streams.size(); ++i) {
        const Fields stream(streams[i], EntryName("streams", i, streams[i]),
                            {"id", "from", "to", "router", "route", "routedBy"});
        StreamDef def;
        def.id = stream.Text("id");
        // The id is checked before Find, which relies on stream ids being unique for its same-port
        // test.
        if (!streamIds.emplace(def.id, i).second)
            stream.Fail("duplicate stream id " + Quoted(def.id) + ", already used by streams[" +
                        std::to_string(streamIds[def.id]) + "]");
        // "from" is resolved first, so a stream whose two ends name one port fails at "to".
        def.from = ports.Find(stream, "from", def.id);
        def.to = ports.Find(stream, "to", def.id);
        // Without a "router", the default stays and the command line's choice applies later.
        def.hasRouter = stream.Has("router");
        if (def.hasRouter) def.router = ReadRouter(stream);
        sheet.streams.push_back(std::move(def));
    }
    return sheet;
}
