/*
 * Writes a Picture as one SVG page. It draws dashed outer and filled inner boxes for blocks, small
 * tabs for ports, arrowed polylines for routed streams and dashed red lines for refused ones. It
 * then adds the tags, optional stream labels and a legend along the bottom. Labels are placed
 * first, because the page bounds must cover them. Page then maps drawing coordinates (y up) onto
 * the page (y down) with a margin all round. Text widths are estimated from code-point counts, so
 * bounds and label overlap tests are approximate.
 */
#include "SvgWriter.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const kStreamColour = "#1f5f99";

// Bytes 0x80 and above pass through unchanged, so UTF-8 sequences stay whole in attributes and
// text.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                // XML 1.0 allows no control characters besides tab and newlines.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
        }
    }
    return out;
}

// Maps drawing coordinates to the page: x shifted, y mirrored.
class Page {
public:
    // Page origin is the bounds' left and top, pushed out by the margin. With loX 0, hiY 100 and
    // margin 20, drawing (0, 100) maps to (20, 20) and (0, 0) to (20, 120).
    Page(const Box& bounds, int margin) : loX_(bounds.loX - margin), hiY_(bounds.hiY + margin) {}
    // Worked in long long so subtracting near the ends of the int range cannot overflow.
    long long X(int x) const { return static_cast<long long>(x) - loX_; }
    long long Y(int y) const { return hiY_ - static_cast<long long>(y); }

    // A box as the attributes of an SVG rect.
    std::string Rect(const Box& box) const {
        // An SVG rect's y is its top edge, which after mirroring is the box's hiY.
        return "x=\"" + std::to_string(X(box.loX)) + "\" y=\"" + std::to_string(Y(box.hiY)) + "\" width=\"" +
               std::to_string(static_cast<long long>(box.hiX) - box.loX) + "\" height=\"" +
               std::to_string(static_cast<long long>(box.hiY) - box.loY) + "\"";
    }

    std::string Points(const Polyline& path) const {
        std::string points;
        for (std::size_t i = 0; i < path.xs.size(); ++i)
            points += (i ? " " : "") + std::to_string(X(path.xs[i])) + "," + std::to_string(Y(path.ys[i]));
        return points;
    }

private:
    long long loX_;
    long long hiY_;
};

// A line of text: its left end at the middle of its height, and the box it
// takes in the drawing.
struct Text {
    std::string text;
    int x, y;
    Box box;
};

// The box of a tag, which the library centres over its block.
Box TagBox(const PictureBlock& block, int textHeight) {
    // Same width as the layout's tag box. The height is split h/2 below and h - h/2 above, so an
    // odd height is fully covered: h = 11 gives y - 5 to y + 6.
    const int centreX = block.inner.loX + (block.inner.hiX - block.inner.loX) / 2;
    return {block.tagX, block.tagY - textHeight / 2, centreX + (centreX - block.tagX),
            block.tagY + textHeight - textHeight / 2};
}

bool Overlaps(const Box& a, const Box& b) {
    // Strict comparisons: boxes that share only an edge do not overlap.
    return a.loX < b.hiX && b.loX < a.hiX && a.loY < b.hiY && b.loY < a.hiY;
}

void Cover(Box& bounds, const Box& box) {
    bounds = {std::min(bounds.loX, box.loX), std::min(bounds.loY, box.loY), std::max(bounds.hiX, box.hiX),
              std::max(bounds.hiY, box.hiY)};
}

// Sans-serif glyphs take about 0.6 text heights; counted in UTF-8 code points.
int TextWidth(const std::string& text, int textHeight) {
    long long chars = 0;
    for (const char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    // 0.6 as integer 3/5: five code points at height 10 give 30 units, capped at one million.
    return static_cast<int>(std::min<long long>(chars * textHeight * 3 / 5, 1000000));
}

// Where a stream's label may go, best first: beside the middle of its
// longest segment, then further along that segment toward either end, on
// either side of it.
std::vector<Text> LabelCandidates(const PictureStream& stream, int textHeight) {
    // The path has at least two points, which PlaceLabels checks before calling.
    const Polyline& path = stream.path;
    std::size_t longest = 0;
    long long longestLength = -1;
    for (std::size_t i = 0; i + 1 < path.xs.size(); ++i) {
        // Manhattan length, which equals the true length for axis-parallel segments. Ties keep the
        // earlier segment, because the comparison is strict.
        const long long length = std::llabs(static_cast<long long>(path.xs[i + 1]) - path.xs[i]) +
                                 std::llabs(static_cast<long long>(path.ys[i + 1]) - path.ys[i]);
        if (length > longestLength) longest = i, longestLength = length;
    }
    const long long x1 = path.xs[longest], y1 = path.ys[longest];
    const long long x2 = path.xs[longest + 1], y2 = path.ys[longest + 1];
    // Only a segment with equal end y counts as horizontal; every other segment is treated as
    // vertical.
    const bool horizontal = y1 == y2;
    const int width = TextWidth(stream.id, textHeight);
    // The label keeps at least 2 units off the line.
    const int gap = std::max(2, textHeight / 4);
    std::vector<Text> candidates;
    // Seven points from the middle outward, two sides each: fourteen candidates. For a segment
    // from x 0 to 80 the points are 40, 30, 50, 20, 60, 10, 70.
    for (const int eighths : {4, 3, 5, 2, 6, 1, 7}) {
        const int x = static_cast<int>(x1 + (x2 - x1) * eighths / 8);
        const int y = static_cast<int>(y1 + (y2 - y1) * eighths / 8);
        for (const int sideSign : {1, -1}) {
            Text label{stream.id, 0, 0, {}};
            if (horizontal) {
                // Above or below the line, centred on the point.
                label.x = x - width / 2;
                // The middle line moves half a text height plus the gap off the line, so the box
                // clears it by the gap. Above comes first, since y points up.
                label.y = y + sideSign * (gap + textHeight / 2);
            } else {
                // Right or left of the line, level with the point.
                label.x = sideSign > 0 ? x + gap : x - gap - width;
                label.y = y;
            }
            // Same split as TagBox: h/2 below the middle line and the rest above.
            label.box = {label.x, label.y - textHeight / 2, label.x + width,
                         label.y + textHeight - textHeight / 2};
            candidates.push_back(label);
        }
    }
    return candidates;
}

// One label for each routed stream: the first candidate that keeps off every
// block, tag and label placed before it, else the first candidate.
std::vector<Text> PlaceLabels(const Picture& picture) {
    const int h = picture.textHeight;
    std::vector<Box> taken;
    // Blocks and tags are taken before any label. Each label is then added as it is placed, so
    // streams earlier in file order get first choice.
    for (const PictureBlock& block : picture.blocks) {
        taken.push_back(block.inner);
        taken.push_back(TagBox(block, h));
    }
    std::vector<Text> labels;
    for (const PictureStream& stream : picture.streams) {
        // Refused streams and paths of fewer than two points get no label.
        if (stream.outcome == RouteOutcome::Refused || stream.path.xs.size() < 2) continue;
        const std::vector<Text> candidates = LabelCandidates(stream, h);
        const auto clear = std::find_if(candidates.begin(), candidates.end(), [&](const Text& label) {
            return std::none_of(taken.begin(), taken.end(),
                                [&](const Box& box) { return Overlaps(label.box, box); });
        });
        // When every candidate collides, the best-ranked one is used anyway, so every routed
        // stream gets a label.
        labels.push_back(clear != candidates.end() ? *clear : candidates.front());
        taken.push_back(labels.back().box);
    }
    return labels;
}

// Everything the page must show: the drawing's extents, every tag and every
// label.
Box PageBounds(const Picture& picture, const std::vector<Text>& labels) {
    Box bounds = picture.extents;
    // Extents whose low corner lies above the high one start as a zero box at the origin, so Cover
    // grows from a real box.
    if (bounds.loX > bounds.hiX || bounds.loY > bounds.hiY)
        bounds = Box{0, 0, 0, 0};  // nothing in the drawing
    for (const PictureBlock& block : picture.blocks) {
        const Box tag = TagBox(block, picture.textHeight);
        // Room for a tag's descenders and halo, as before labels came.
        Cover(bounds, {tag.loX, block.tagY - picture.textHeight, tag.hiX, block.tagY + picture.textHeight});
    }
    for (const Text& label : labels) Cover(bounds, label.box);
    return bounds;
}

// A small tab on the face a port sits on, reaching out of the block.
Box PortMark(const PicturePort& port, int size) {
    const int half = size / 2;
    // The tab is size deep out of the face and size wide, centred on the port. An unknown side
    // gives a square centred on the port.
    switch (port.side) {
        case CPfdPort::SideLoX:
            return {port.x - size, port.y - half, port.x, port.y + half};
        case CPfdPort::SideHiX:
            return {port.x, port.y - half, port.x + size, port.y + half};
        case CPfdPort::SideLoY:
            return {port.x - half, port.y - size, port.x + half, port.y};
        case CPfdPort::SideHiY:
            return {port.x - half, port.y, port.x + half, port.y + size};
        default:
            return {port.x - half, port.y - half, port.x + half, port.y + half};
    }
}

}  // namespace

void WriteSvg(std::ostream& out, const Picture& picture, bool labels) {
    const int h = picture.textHeight;
    // The margin keeps shells and tags near the bounds off the page edge.
    const int margin = 2 * h + picture.shell;
    const std::vector<Text> streamLabels = labels ? PlaceLabels(picture) : std::vector<Text>();
    const Box bounds = PageBounds(picture, streamLabels);
    const Page page(bounds, margin);
    const long long width = static_cast<long long>(bounds.hiX) - bounds.loX + 2 * margin;
    // Two extra text heights at the bottom hold the legend line.
    const long long height = static_cast<long long>(bounds.hiY) - bounds.loY + 2 * margin + 2 * h;

    // refX = 10 puts the arrow's tip exactly at a polyline's last point.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << " " << height << "\" font-family=\"DejaVu Sans, sans-serif\">\n"
        << "<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"6\" "
           "markerHeight=\"6\" orient=\"auto\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\""
        << kStreamColour << "\"/></marker></defs>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";

    // Groups are drawn blocks, ports, streams, tags, labels, so later ones paint over earlier.
    // paint-order="stroke" draws the white halo behind each text's fill.
    out << "<g class=\"blocks\">\n";
    for (const PictureBlock& block : picture.blocks)
        out << "<rect class=\"outer\" " << page.Rect(block.outer)
            << " fill=\"none\" stroke=\"#c5ced8\" stroke-dasharray=\"3 3\"/>\n"
            << "<rect class=\"inner\" data-id=\"" << Escaped(block.id) << "\" " << page.Rect(block.inner)
            << " fill=\"#f3f6fa\" stroke=\"#34495e\" stroke-width=\"1.5\"/>\n";
    out << "</g>\n<g class=\"ports\" fill=\"#34495e\">\n";
    // Port tabs are at least 4 units, whatever the text height.
    const int mark = std::max(4, h / 3);
    for (const PicturePort& port : picture.ports)
        out << "<rect " << page.Rect(PortMark(port, mark)) << "/>\n";
    out << "</g>\n<g class=\"streams\" fill=\"none\" stroke-width=\"1.5\">\n";
    for (const PictureStream& stream : picture.streams) {
        // Skips refused streams that have an unplaced end, whose path is empty.
        if (stream.path.xs.size() < 2) continue;
        // A refused stream is a straight dashed line between its two port points, with no
        // arrowhead.
        if (stream.outcome == RouteOutcome::Refused)
            out << "<line class=\"refused\" data-id=\"" << Escaped(stream.id) << "\" x1=\""
                << page.X(stream.path.xs[0]) << "\" y1=\"" << page.Y(stream.path.ys[0]) << "\" x2=\""
                << page.X(stream.path.xs[1]) << "\" y2=\"" << page.Y(stream.path.ys[1])
                << "\" stroke=\"#c0392b\" stroke-dasharray=\"6 4\"/>\n";
        else
            out << "<polyline data-id=\"" << Escaped(stream.id) << "\" points=\"" << page.Points(stream.path)
                << "\" stroke=\"" << kStreamColour << "\" marker-end=\"url(#arrow)\"/>\n";
    }
    out << "</g>\n<g class=\"tags\" font-size=\"" << h
        << "\" fill=\"#111\" stroke=\"white\" stroke-width=\"3\" paint-order=\"stroke\" "
           "dominant-baseline=\"central\">\n";
    for (const PictureBlock& block : picture.blocks)
        out << "<text x=\"" << page.X(block.tagX) << "\" y=\"" << page.Y(block.tagY) << "\">"
            << Escaped(block.tag) << "</text>\n";
    // Closes the tags group and opens the labels group. Without labels, the closing tag written
    // below ends the tags group instead.
    if (!streamLabels.empty()) {
        out << "</g>\n<g class=\"labels\" font-size=\"" << h << "\" fill=\"" << kStreamColour
            << "\" stroke=\"white\" stroke-width=\"3\" paint-order=\"stroke\" "
               "dominant-baseline=\"central\">\n";
        for (const Text& label : streamLabels)
            out << "<text data-id=\"" << Escaped(label.text) << "\" x=\"" << page.X(label.x) << "\" y=\""
                << page.Y(label.y) << "\">" << Escaped(label.text) << "</text>\n";
    }
    // The legend sits at the left margin, one text height above the page's bottom edge, inside the
    // strip added to the height.
    out << "</g>\n<text class=\"legend\" x=\"" << margin << "\" y=\"" << height - h << "\" font-size=\"" << h
        << "\" fill=\"#555\">" << Escaped(picture.legend) << "</text>\n</svg>\n";
}
