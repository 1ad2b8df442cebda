// CPfdPort: a connection point on a block's surface, where one end of a stream
// attaches.  The host reads the port table field by field, so the fields below
// keep their order and stay public.
#ifndef PFD_PORT_H
#define PFD_PORT_H

#include "PfdExport.h"

class PFD_API CPfdPort {
public:
    int portId;
    PfdAuxId auxPortId;
    int portType;
    int portSide;
    int parentBlkId;
    int childStrId;
    int origX;
    int origY;
    int surfX;
    int surfY;
    int loX;
    int loY;
    int hiX;
    int hiY;

    // Side codes of the block face a port sits on.
    enum { SideLoX = -10, SideHiY = -11, SideHiX = -12, SideLoY = -13, SideNone = -14 };

    // ---- Port record members (network/) ----------------------------------
    // An empty slot: own index -1, type -202, side SideNone, no block, no
    // stream, every point and bound -1.
    CPfdPort();
    // Copies every field; a port owns no arrays.
    CPfdPort(const CPfdPort& other);
    CPfdPort& operator=(const CPfdPort& other);
    // Releases nothing.
    ~CPfdPort();

    // The original point, the host's type code and the side code.
    void GetOrigPortInfo(int& x, int& y, int& type, int& side);
    // The surface point, the host's type code and the side code.
    void GetSurfPortInfo(int& x, int& y, int& type, int& side);
    // The bounds box, in the order low x, high x, low y, high y.
    void GetPortRanges(int& loX, int& hiX, int& loY, int& hiY);
};

#endif
