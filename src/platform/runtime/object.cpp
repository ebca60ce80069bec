/*
 * Gives each object its own life token, released when the object is destroyed.
 */
#include "platform/runtime/object.h"

namespace engine {

Object::Object() : lifeToken_(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace engine
