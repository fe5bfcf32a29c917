#pragma once
// The start and end joint points of the active sheet's chain: where the course enters its
// first part and where it leaves its last, in cm in the frame of the part anchors (X to the
// right, Y downward). Every shape has a first and a second joint at fixed offsets from its
// anchor; end digit 0 enters by the first and leaves by the second, end digit 1 the other way.
// No Qt here.

// Program-wide, one set for all sheets; 0 at start, kept between calls.
extern float StartJointX;
extern float StartJointY;
extern float EndJointX;
extern float EndJointY;

// Offset of a joint from the part's anchor, cm.
struct ShapeJoint {
    double dx = 0;
    double dy = 0;
};
// The first and second joint of a draw code (11..68) with the sizes of a circuit index (0 Oval,
// 1 Jr) from the part-size table. False for a draw code none of the 36.
bool JointOffsets(int drawCode, int circuitIndex, ShapeJoint& first, ShapeJoint& second);

// Entry joint of record 0 of the active chain into StartJointX/Y; nothing changes for an empty
// chain or a first record whose code is none of the 72.
void StartJointCalc();
// Exit joint of the last record with a known code into EndJointX/Y, then StartJointCalc; the
// number of records in the chain (0 to 1001).
int EndJointCalc();
