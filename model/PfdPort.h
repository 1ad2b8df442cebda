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
};

#endif
