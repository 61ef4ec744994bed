// The field that the simulated instruments and receivers are carried over, and the walk across it.
#pragma once

namespace kuv::bench {

// Metres from the field's south-west corner.
struct Place {
  double east = 0;
  double north = 0;
};

// Up and down parallel lines, at walking pace.
Place WalkedPlace(double seconds);

// mS/m: a smooth background, and a few wet or filled patches.
double Conductivity(Place place);

// 0 over clean ground, and about 1 right above a buried piece of metal.
double Metal(Place place);

// The same for a sensor that is carried that many metres to the east of the walker.
inline double MetalBeside(Place place, double metres) { return Metal({place.east + metres, place.north}); }

// Between -1 and 1, and the same for the same arguments.
double Noise(double seconds, int channel);

}  // namespace kuv::bench
