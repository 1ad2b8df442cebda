// COrbUtil: static helpers on int values and caller-owned int arrays.  They
// allocate nothing and never change the length of a caller's array.
#ifndef PFD_ORB_UTIL_H
#define PFD_ORB_UTIL_H

#include "PfdExport.h"

class PFD_API COrbUtil {
public:
    // Holds nothing of use; kept for the record's layout.
    int reserved;

    // Sets `reserved` to 0; the functions below need no object.
    COrbUtil();

    // value - ((value - 1) rem step + 1) + step: the smallest multiple of step
    // at or above value for value >= 1; applied as written below 1.  A step of
    // 0 or below returns value unchanged.
    static int GetMultipleAtOrAbove(int value, int step);
    // value - (value rem step): rounds toward zero to a multiple of step.  A
    // step of 0 or below returns value unchanged.
    static int GetMultipleAtOrBelow(int value, int step);
    // Stable bubble sorts in place; n <= 1 or a null array does nothing.
    static void LoToHiBubbleSort(int n, int* values);
    static void HiToLoBubbleSort(int n, int* values);
    // Collapses runs of equal neighbours to one value and writes the new count;
    // n <= 0 or a null array gives newN = max(n, 0) and changes nothing.
    static void RemoveDups(int n, int& newN, int* values);
    // Shifts the tail down over position index; an index outside 0..n-1 or a
    // null array changes nothing.  The last position keeps its old value.
    static void DeleteArrayElem(int index, int n, int* values);
    // Binary search of an ascending array, testing the last element first.
    // 1 with index set when found; 0 (index untouched) when not found, when
    // n < 1 or when the array is null.
    static int GetIndEqualValue(int value, int n, int* values, int& index);
};

#endif
