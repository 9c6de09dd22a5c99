#include "cloud/records/ShareRecords.h"

#include "cloud/CloudAnalytics.h"
#include "cloud/CloudStore.h"
#include "core/base/Debug.h"
#include "core/player/GameUserItemManager.h"
#include "engine/util/Strings.h"

namespace cloud {

using namespace engine;

void CloudMessageData::Read(Action onSuccess, Action onError) {
    IsRead = true;
    const auto self = std::static_pointer_cast<CloudMessageData>(shared_from_this());
    const Action finish = [self, onSuccess] {
        self->IsFinished = true;
        Invoke(onSuccess);
    };
    Act(finish, onError);
    Delete([](const auto&, const CloudRequestState& state) {
        if (state.ResponseSuccess)
            core::Debug::Log("[kiicloud] delete msg success!");
    });
}

void CloudMessageData::Act(const Action& finish, const Action& onError) {
    CloudStore& store = CloudStore::Instance();
    switch (MsgType()) {
    case KiiMsgType::SendGiftHeart:
    case KiiMsgType::SendAskHeart:
        ReportHeartFromFriend();
        core::GameUserItemManager::Instance().AddItem(core::PurchasedItem::Item_AddOneHeart, 1, 0);
        finish();
        break;
    case KiiMsgType::AskUnLockHelp:
        store.UploadGameMessage(FromUserId(), KiiMsgType::AgreeUnLockHelp, finish, onError, MsgData());
        ReportDesignEvent("Social:Help Friend To Unlock");
        break;
    case KiiMsgType::AskHeart:
        store.UploadGameMessage(FromUserId(), KiiMsgType::SendGiftHeart, finish, nullptr, "");
        ReportDesignEvent("Social:Help A Heart To Friend");
        break;
    case KiiMsgType::SendFriendRequest:
        store.AgreeToBeFriend(FromUserId(), MsgData().empty() ? std::vector<std::string>() : Split(MsgData(), '&'),
                              finish, onError);
        break;
    case KiiMsgType::AskReduceRiddleTime:
        store.UploadGameMessage(FromUserId(), KiiMsgType::SendReduceRiddleTime, finish, nullptr, MsgData());
        ReportDesignEvent("Social:Reduce Riddle Time Friend");
        break;
    default:
        break;
    }
}

} // namespace cloud
