#pragma once

namespace selvora {

class Stage;

/// The pool of twelve leaf clips `foglie_cadono1` to `foglie_cadono12` on the main timeline,
/// used in turn for the leaves that fall from the crown.
class LeafPool {
 public:
  explicit LeafPool(Stage& stage) : stage_(stage) {}

  /// Drops the next leaf below the top of a crown bent by `rotation` degrees. After the twelfth
  /// leaf one call drops none and the pool starts again with the first.
  void drop(double rotation);
  /// The next drop uses the first leaf.
  void rewind() { indice_caduta_foglie_ = 0; }

  static constexpr int kLeaves = 12;

 private:
  Stage& stage_;
  int indice_caduta_foglie_ = 0;
};

}  // namespace selvora
