#pragma once

#include <string>
#include <vector>

#include "tests/forward/stage_fixture.h"

namespace veltrane::testing {

// A run that has reached the final pairing: the residue lists, the common list
// and the opposite-direction list of two small mechanisms, one.mech and
// two.mech, unit Kelvin and the default test temperatures. Their pairs:
// - A+B<=>C+D direct, A 1.0E+13 against 1.02E+13: within a 2% tolerance;
// - E+F<=>G against F+E<=>G, found through the orderings, equal: within;
// - H+O2+(M)|=>HO2+(M), A twice as large in two.mech: log10 2 apart;
// - C3H6;1+H<=>P with A = 0 in two.mech: not comparable.
// X<=>Y and Z<=>W have no partner.
struct RatesFixture : StageFixture {
  RatesFixture() {
    ModPubVar& s = state();
    s.MechanismName1 = "one.mech";
    s.MechanismName2 = "two.mech";
    s.MechanismPath1 = dir.PathOf("one.mech");
    s.MechanismPath2 = dir.PathOf("two.mech");
    s.EaUnit = "K";
    s.ComcomInvPath = dir.PathOf("comcominv.int");
    Write("r1an2c.int", {
                            "A+B<=>C+D 1.0E+13 0.0 0.0",
                            "DUP",
                            "E+F<=>G 2.0E+13 0.0 0.0",
                            "H+O2+(M)|=>HO2+(M) 4.65E+12 0.44 0.0",
                            "C3H6;1/ 2.0/",
                            "C3H6;1+H<=>P 1.0E+12 0.0 0.0",
                            "",
                            "X<=>Y 1 0 0",
                            "DUP",
                        });
    Write("r2an1c.int", {
                            "A+B<=>C+D 1.02E+13 0.0 0.0",
                            "DUP",
                            "F+E<=>G 2.0E+13 0.0 0.0",
                            "H+O2+(M)|=>HO2+(M) 9.3E+12 0.44 0.0",
                            "C3H6;1+H<=>P 0 0.0 0.0",
                            "Z<=>W 1 0 0",
                        });
    Write("comcom.int", {"Q<=>R\t1\t0\t0"});
    Write("comcominv.int", {
                               "(###)J+K|=>L;1+(M) 1.0 0.0 0.0",
                               "(###)M+N<=>O\t1.0\t0.0\t0.0\t\t\t2.0\t0.0\t0.0",
                           });
  }
};

// The pair records of the fixture, as the final pairing writes them.
inline std::vector<std::string> FixturePairs() {
  return {
      "A+B<=>C+D,1.0E+13,0.0,0.0,,,1.02E+13,0.0,0.0",
      "H+O2+(M)|=>HO2+(M),4.65E+12,0.44,0.0,,,9.3E+12,0.44,0.0",
      "C3H6;1+H<=>P,1.0E+12,0.0,0.0,,,0,0.0,0.0",
      "(#)F+E<=>G,2.0E+13,0.0,0.0,,,2.0E+13,0.0,0.0",
  };
}

}  // namespace veltrane::testing
