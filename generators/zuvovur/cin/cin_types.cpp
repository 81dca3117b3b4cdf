// The kinematics module's type table. The problems declare no maximum items:
// their catalogue records carry what the type before them declared. Types 13
// to 27 are the shared conversion and vector calculus lists.
#include "generators/common/metric_conversions.h"
#include "generators/common/unit_conversions.h"
#include "generators/common/vector_calculus.h"
#include "generators/kit/type_table.h"
#include "generators/zuvovur/cin/cin_routines.h"

namespace cin {

void RegisterTypes() {
  using namespace kit::table;
  using common::TemperatureScales;
  kit::RegisterTypeTable("ANEU_FISI_CIN", KeptFrom{27}, {
      {1, Problem, kKept, HorizontalLaunch},
      {2, Problem, kKept, AcceleratedMotion},
      {3, Problem, kKept, CircularMotion},
      {5, Problem, kKept, IntrinsicAcceleration},
      {8, Problem, kKept, SpeedUnits},
      {10, Problem, kKept, ObliqueLaunch},
      {11, Problem, kKept, Encounter},
      {12, Problem, kKept, UniformMotion},
      {13, List, 8, common::ConvMass},
      {14, List, 8, common::ConvLength},
      {15, List, 8, common::ConvArea},
      {16, List, 8, common::ConvLandArea},
      {17, List, 8, common::ConvVolume},
      {18, List, 8, common::ConvCapacity},
      {19, List, 8, common::ConvVolumeCapacity},
      {20, List, 27, [] { common::ConvTemperature(TemperatureScales::CelsiusFahrenheit); }},
      {21, List, 27, [] { common::ConvTemperature(TemperatureScales::WithKelvin); }},
      {22, List, 27, common::ConvImperialLength},
      {23, List, 27, common::ConvImperialMass},
      {24, List, 16, common::ConvTime},
      {25, List, 16, common::GradientProblem},
      {26, List, 16, common::DivergenceProblem},
      {27, List, 16, common::CurlProblem},
  });
}

}  // namespace cin
