// The topic hub's operations.
#include "core/Observer.h"

#include <algorithm>

namespace vindra {

// Keeps one ordered list of callbacks per topic. Adding, removing and notifying all fetch the list
// here, where map indexing creates an empty one for an unknown topic, so none of them needs a case
// for a missing topic.
std::vector<CallBackObsever>& Observer::CreateListObserverForTopic(const std::string& topicName) {
  return dictObserver[topicName];
}

void Observer::AddObserver(const std::string& topicName, const CallBackObsever& callBackObsever) {
  auto& set = CreateListObserverForTopic(topicName);
  if (std::find(set.begin(), set.end(), callBackObsever) == set.end()) set.push_back(callBackObsever);
}

void Observer::RemoveObserver(const std::string& topicName, const CallBackObsever& callBackObsever) {
  auto& set = CreateListObserverForTopic(topicName);
  std::erase(set, callBackObsever);
}

void Observer::Notify(const std::string& topicName) {
  std::vector<CallBackObsever> snapshot = CreateListObserverForTopic(topicName);
  // Checked right before each call, because an earlier callback in the snapshot may have destroyed
  // this target.
  for (const CallBackObsever& cb : snapshot)
    if (cb.TargetAlive()) cb(nullptr);
}

}  // namespace vindra
