/*
 * Attaches a newly loaded sprite to its parent, but only if loading succeeded.
 */
#include "ui/Picture.h"

#include "stage/scene/Sprite.h"

using namespace stage;

Sprite* addPicture(Node* parent, const char* file, int z)
{
    Sprite* picture = Sprite::create(file);
    if (picture) {
        parent->addChild(picture, z);
    }
    return picture;
}
