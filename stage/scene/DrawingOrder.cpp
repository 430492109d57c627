/*
 * Walks a node tree depth first and numbers its nodes from 0.
 */
#include "stage/scene/DrawingOrder.h"

#include "stage/scene/Node.h"

namespace stage {

namespace {

void number(const Node* node, std::unordered_map<const Node*, int>& order)
{
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    // Stops at the first child with z of 0 or more, so the children must already be sorted by z.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) {
        number(children[i], order);
    }
    // The size is read before the insertion, so the first node gets 0.
    order[node] = static_cast<int>(order.size());
    for (; i < children.size(); ++i) {
        number(children[i], order);
    }
}

} // namespace

std::unordered_map<const Node*, int> numberInDrawingOrder(const Node* root)
{
    std::unordered_map<const Node*, int> order;
    if (root) {
        number(root, order);
    }
    return order;
}

} // namespace stage
