#pragma once

namespace selvora {

class Behaviours;

/// Binds the tree's clips that rest on their frame 1 until a script plays them: the tree
/// container `albero_c`, the crown's moving part `selvoraMuove` and the leaf bands `foglieSx`,
/// `foglieDx`.
void install_tree_clips(Behaviours& behaviours);

}  // namespace selvora
