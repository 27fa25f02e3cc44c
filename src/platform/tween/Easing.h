#pragma once
// Penner's easing equations on normalised time: each maps t in [0, 1] to the progress of the
// value (0 at the start, 1 at the end; back and elastic overshoot in between).
namespace rt {

using EaseFn = double (*)(double t);

namespace ease {

double linear(double t);

double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);

double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);

double quartIn(double t);
double quartOut(double t);
double quartInOut(double t);

double quintIn(double t);
double quintOut(double t);
double quintInOut(double t);

double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);

double expoIn(double t);
double expoOut(double t);
double expoInOut(double t);

double circIn(double t);
double circOut(double t);
double circInOut(double t);

double backIn(double t);
double backOut(double t);
double backInOut(double t);

double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);

double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);

// The package's default: quadratic ease-out.
inline constexpr EaseFn defaultEase = quadOut;

}  // namespace ease
}  // namespace rt
