#pragma once
// Geometry of the ideological map, for the whole subsystem (drawing, inquiry, find window).
//
// The map is a square in user coordinates from (-1, 1) at the top left to (1, -1) at the bottom
// right. A legislator with coordinates (x, y) is drawn at (x, 2·s·y), where s is the weight of
// the second dimension (0.32 House, 0.33 Senate), but he is classified in the space (x, s·y):
// the roll call's Yea outcome point there is (c - a, s·(d - b)) and its Nay outcome point
// (c + a, s·(d + b)), for spreads a, b and midpoints c, d. The cutting line is the set of points
// of classification space equally far from the two; in drawing coordinates it passes through
// (c, 2·s·d) with direction (s·b, -2·a). The two spaces differ in the vertical scale only, so
// the line is the same set of points in both, but distances are not: classifying by distances
// in drawing coordinates would give other answers.

#include "mapclass.h"

namespace idmap {

// The four floats of a roll-call record that place its cutting line.
struct CutParams {
    float spread1 = 0.0f; // a
    float spread2 = 0.0f; // b
    float mid1 = 0.0f;    // c
    float mid2 = 0.0f;    // d
};

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// s, held as a 32-bit float as the map always has.
float dim2Weight(bool isHouse);

Point drawingPoint(float x, float y, float s);        // (x, 2·s·y)
Point classificationPoint(float x, float y, float s); // (x, s·y)
Point yeaOutcome(const CutParams &p, float s);        // classification space
Point nayOutcome(const CutParams &p, float s);

struct SquaredDistances {
    double yea = 0.0;
    double nay = 0.0;
};
// Squared distances of the legislator at (x, y) to the two outcome points, in classification space.
SquaredDistances squaredDistances(float x, float y, const CutParams &p, float s);

// The drawn piece of the cutting line: 2.2 drawing units long, centred on the point of the line
// nearest the centre of the map. A roll call whose spreads are both 0 has no line (all zeros).
struct Segment {
    bool hasLine = false;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};
Segment cuttingSegment(const CutParams &p, float s);

// A Yea voter nearer the Nay outcome, or a Nay voter nearer the Yea outcome, is misclassified.
// Equal distances are no error; only the classes Yea and Nay can be errors (in cross-tab mode
// those are the legislators who voted the same way twice).
bool isClassificationError(MapClass c, const SquaredDistances &d);

// When more than half of the Yea and Nay votes are counted as errors, the line's sides are the
// other way round: the count becomes yea + nay - errors.
int foldErrors(int errors, int yeaCount, int nayCount);
int minorityOf(int yeaCount, int nayCount);
// (minority - errors) / minority, 0 when the minority is 0, as a 32-bit float.
float proportionalReduction(int minority, int errors);

// "#.0##": no zero before the point, one to three decimals: .857, 1.0, .0, -.5.
QByteArray formatPRE(double value);
// "0.0###": a digit before the point, one to four decimals: 0.5, 1.0, -0.3333.
QByteArray formatStatistic(double value);

} // namespace idmap
