/*
 * Keeps an int in either of a node's user data slots; a stored 0 and an empty slot read alike.
 */
#include "services/Common.h"

#include "framework/touch/ZQBase.h"

int Common::getUserDataAsInt(engine::Node* node)
{
    const int* value = node->getUserData<int>();
    return value ? *value : 0;
}

void Common::setUserDataAsInt(engine::Node* node, int value)
{
    node->setUserData(value);
}

int Common::getUserData2AsInt(ZQBase* node)
{
    const int* value = node->getUserData2<int>();
    return value ? *value : 0;
}

void Common::setUserData2AsInt(ZQBase* node, int value)
{
    node->setUserData2(value);
}
