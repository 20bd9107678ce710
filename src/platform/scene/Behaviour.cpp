/*
 * Switches a behaviour on and off, runs its timed sequences and calls its operations by name.
 * Names are looked up in classInfo(), the argument goes through convertArg, and the result is
 * either called at once or started on the world's scheduler with this behaviour as owner. Delayed
 * calls are sequences as well, kept under a prefixed name, so cancelling and querying them uses
 * the same scheduler paths. The world is reached through object_, which is null until the
 * behaviour is attached.
 */
#include "platform/scene/Behaviour.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/World.hpp"

namespace platform {

namespace {
// Keeps a delayed call apart from a sequence started under the bare name: stopSequence("flipp")
// leaves "invoke:flipp" waiting.
const std::string invokePrefix = "invoke:";
}

// Needs object_ to be set; methods that may run on an unattached behaviour test object_ before
// calling this.
World& Behaviour::world() const
{
    return object_->world();
}

void Behaviour::setEnabled(bool enabled)
{
    // Setting the same state again must not notify the world a second time.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // On an inactive or unattached behaviour only the flag changes, and the world is not told.
    if (!object_ || !object_->activeInHierarchy()) return;
    if (enabled) {
        world().behaviourEnabled(*this);
    } else {
        world().behaviourDisabled(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const
{
    return enabled_ && object_ && object_->activeInHierarchy();
}

SequenceHandle Behaviour::startSequence(Sequence sequence, std::string name)
{
    if (!object_ || !object_->activeInHierarchy()) {
        logWarning("cannot start sequence " + name + " on inactive " + (object_ ? object_->path() : std::string("?")));
        return {};
    }
    return world().scheduler().start(*this, std::move(sequence), std::move(name));
}

SequenceHandle Behaviour::startSequence(std::string_view name, const OpArg& arg)
{
    const SequenceInfo* info = classInfo().sequence(name);
    OpArg converted;
    // A missing argument still converts, to zero or an empty string, so only an unknown name or a
    // wrong kind ends here.
    if (!info || !convertArg(arg, info->arg, converted)) {
        logWarning(classInfo().name + " has no sequence " + std::string(name) + " taking that argument");
        return {};
    }
    return startSequence(info->make(*this, converted), std::string(name));
}

void Behaviour::stopSequence(std::string_view name)
{
    world().scheduler().stopNamed(*this, name);
}

void Behaviour::stopSequence(const SequenceHandle& handle)
{
    // The handle does not keep its record alive, so lock() may give null. The owner test ignores a
    // handle that belongs to another behaviour.
    if (auto record = handle.record().lock(); record && record->owner == this) world().scheduler().stop(*record);
}

void Behaviour::stopAllSequences()
{
    if (object_) world().scheduler().stopAll(*this);
}

bool Behaviour::isSequenceRunning(std::string_view name) const
{
    return object_ && world().scheduler().isRunning(*this, name);
}

// The name is not checked here: an unknown one is logged by callOperation when the call falls due.
// On an inactive object startSequence refuses, so nothing is scheduled.
void Behaviour::invoke(std::string_view operation, float delay, float repeat)
{
    startSequence(invokeLater(std::string(operation), delay, repeat), invokePrefix + std::string(operation));
}

// Each repeat is due a whole number of intervals after the first call, so a
// frame that lands late on one call does not push back the ones after it.
Sequence Behaviour::invokeLater(std::string operation, float delay, float repeat)
{
    // The operation name is a by-value parameter, so the suspended coroutine holds its own copy.
    // Example: started at 10 with delay 1 and repeat 0.5, due is 11, then 11.5; if the first call
    // lands at 11.02, the next wait is 0.48.
    double due = world().time().frameGameTime() + delay;
    co_await waitGame(delay);
    callOperation(operation);
    while (repeat > 0) {
        due += repeat;
        co_await waitGame(due - world().time().frameGameTime());
        callOperation(operation);
    }
}

void Behaviour::cancelInvoke(std::string_view operation)
{
    // stopSequence by name calls world() without a test of its own, so the unattached case has to
    // end here.
    if (!object_) return;
    if (!operation.empty()) {
        stopSequence(invokePrefix + std::string(operation));
        return;
    }
    for (const auto& op : classInfo().operations) stopSequence(invokePrefix + op.name);
}

bool Behaviour::isInvoking(std::string_view operation) const
{
    return isSequenceRunning(invokePrefix + std::string(operation));
}

bool Behaviour::callOperation(std::string_view operation, const OpArg& arg)
{
    // Operations are tried first, so one that shares its name with a sequence wins.
    if (const OperationInfo* info = classInfo().operation(operation)) {
        OpArg converted;
        if (!convertArg(arg, info->arg, converted)) {
            logWarning(classInfo().name + "." + std::string(operation) + ": the argument does not fit");
            return false;
        }
        info->call(*this, converted);
        return true;
    }
    // A named sequence is callable like an operation: it starts.
    if (classInfo().sequence(operation)) {
        startSequence(operation, arg);
        return true;
    }
    logWarning(classInfo().name + " has no operation " + std::string(operation));
    return false;
}

} // namespace platform
