#ifndef SEGMENTDISTANCE_H
#define SEGMENTDISTANCE_H

// The distance from (px, py) to the segment from (x1, y1) to (x2, y2): to the foot of the
// perpendicular when it lies on the segment, else to the nearer end; a segment of no length
// is its point.
float pointToSegmentDistance(float x1, float y1, float x2, float y2, float px, float py);

#endif // SEGMENTDISTANCE_H
