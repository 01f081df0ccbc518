/*
 * Registers the names of the nine anchors during static initialisation, through a constant whose
 * initialiser makes the call.
 */
#include "engine/ui/TextAnchor.h"

#include <typeindex>

#include "engine/scene/FieldCodec.h"

namespace engine {
namespace {
// The numbers must follow the enum's order, row by row, because AnchorFraction computes with them:
// MiddleRight is 5, so 5 % 3 = 2 gives x 1 and 5 / 3 = 1 gives y 0.5.
const bool textAnchorNames = (RegisterEnumNames(typeid(TextAnchor), {{"UpperLeft", 0},
                                                                     {"UpperCenter", 1},
                                                                     {"UpperRight", 2},
                                                                     {"MiddleLeft", 3},
                                                                     {"MiddleCenter", 4},
                                                                     {"MiddleRight", 5},
                                                                     {"LowerLeft", 6},
                                                                     {"LowerCenter", 7},
                                                                     {"LowerRight", 8}}),
                              true);
}  // namespace
}  // namespace engine
