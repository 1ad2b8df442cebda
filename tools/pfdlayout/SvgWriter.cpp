#include "SvgWriter.h"

#include <algorithm>
#include <string>

namespace {

const char* const kStreamColour = "#1f5f99";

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
    Page(const Box& bounds, int margin) : loX_(bounds.loX - margin), hiY_(bounds.hiY + margin) {}
    long long X(int x) const { return static_cast<long long>(x) - loX_; }
    long long Y(int y) const { return hiY_ - static_cast<long long>(y); }

    // A box as the attributes of an SVG rect.
    std::string Rect(const Box& box) const {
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

// Everything the page must show: the drawing's extents and every tag, which
// the library centres over its block.
Box PageBounds(const Picture& picture) {
    Box bounds = picture.extents;
    if (bounds.loX > bounds.hiX || bounds.loY > bounds.hiY)
        bounds = Box{0, 0, 0, 0};  // nothing in the drawing
    for (const PictureBlock& block : picture.blocks) {
        const int centreX = block.inner.loX + (block.inner.hiX - block.inner.loX) / 2;
        bounds.loX = std::min(bounds.loX, block.tagX);
        bounds.hiX = std::max(bounds.hiX, centreX + (centreX - block.tagX));
        bounds.loY = std::min(bounds.loY, block.tagY - picture.textHeight);
        bounds.hiY = std::max(bounds.hiY, block.tagY + picture.textHeight);
    }
    return bounds;
}

// A small tab on the face a port sits on, reaching out of the block.
Box PortMark(const PicturePort& port, int size) {
    const int half = size / 2;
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

void WriteSvg(std::ostream& out, const Picture& picture) {
    const int h = picture.textHeight;
    const int margin = 2 * h + picture.shell;
    const Box bounds = PageBounds(picture);
    const Page page(bounds, margin);
    const long long width = static_cast<long long>(bounds.hiX) - bounds.loX + 2 * margin;
    const long long height = static_cast<long long>(bounds.hiY) - bounds.loY + 2 * margin + 2 * h;

    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << " " << height << "\" font-family=\"DejaVu Sans, sans-serif\">\n"
        << "<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"6\" "
           "markerHeight=\"6\" orient=\"auto\"><path d=\"M0,0 L10,5 L0,10 z\" fill=\""
        << kStreamColour << "\"/></marker></defs>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";

    out << "<g class=\"blocks\">\n";
    for (const PictureBlock& block : picture.blocks)
        out << "<rect class=\"outer\" " << page.Rect(block.outer)
            << " fill=\"none\" stroke=\"#c5ced8\" stroke-dasharray=\"3 3\"/>\n"
            << "<rect class=\"inner\" data-id=\"" << Escaped(block.id) << "\" " << page.Rect(block.inner)
            << " fill=\"#f3f6fa\" stroke=\"#34495e\" stroke-width=\"1.5\"/>\n";
    out << "</g>\n<g class=\"ports\" fill=\"#34495e\">\n";
    const int mark = std::max(4, h / 3);
    for (const PicturePort& port : picture.ports)
        out << "<rect " << page.Rect(PortMark(port, mark)) << "/>\n";
    out << "</g>\n<g class=\"streams\" fill=\"none\" stroke-width=\"1.5\">\n";
    for (const PictureStream& stream : picture.streams) {
        if (stream.path.xs.size() < 2) continue;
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
    out << "</g>\n<text class=\"legend\" x=\"" << margin << "\" y=\"" << height - h << "\" font-size=\"" << h
        << "\" fill=\"#555\">" << Escaped(picture.legend) << "</text>\n</svg>\n";
}
