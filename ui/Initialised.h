#pragma once

// The second phase of every node's `create`.

/// Runs `init` on the new node and hands it out autoreleased, or releases it and answers null
/// when `init` fails.
template <class T, class Init>
T* initialised(T* node, Init init)
{
    if (!init(node)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
