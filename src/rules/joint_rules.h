#pragma once
// Which part shapes may be joined after a part. What may follow depends on the previous part's
// exit heading alone (the tier plays no part); the loop lane change never follows a Jr part,
// and after any part exactly the bank pair of its heading's axis may follow. No Qt here.

// previousHead: the first five characters of the previous record read as one number (circuit,
// kind, direction, end and tier digits); candidate: a draw code (kind x 10 + direction).
// True when a part of that shape may follow. A head whose characters 2 to 4 are no part code
// gives false for every candidate.
bool JointCheck(int previousHead, int candidate);

// The bank part of the rule, for candidates 61 to 68: true when the candidate is one of the two
// banks of the axis of the previous part's exit heading.
bool BankJointCheck(int previousHead, int candidate);
