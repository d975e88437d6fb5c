#include "tree/leaves.hpp"

#include <cmath>
#include <string>

#include "runtime/stage.hpp"

namespace selvora {

namespace {

// The top of the crown, projected onto the height from which the leaves fall.
constexpr double kTrunkFootX = 400;
constexpr double kCrownRadius = 760;
constexpr double kLeafDropY = 370;

}  // namespace

void LeafPool::drop(double rotation) {
  if (indice_caduta_foglie_ >= kLeaves) {
    indice_caduta_foglie_ = 0;
    return;
  }
  ++indice_caduta_foglie_;
  Clip* leaf = stage_.main().child("foglie_cadono" + std::to_string(indice_caduta_foglie_));
  if (!leaf) return;
  leaf->set_x(kTrunkFootX + kCrownRadius * std::sin(rotation * M_PI / 180));
  leaf->set_y(kLeafDropY);
  leaf->play();
}

}  // namespace selvora
