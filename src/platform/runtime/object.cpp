#include "platform/runtime/object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : instanceId_(g_nextInstanceId++), lifeToken_(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace engine
