/*
 * Turns contacts and triggers into calls on the racer held by mCar; they are ignored once that
 * racer is gone. Solid contacts are told apart by object name, triggers by tag. A trigger first
 * goes through the player's part, if the racer is the host, and then through the pads, slow zones
 * and ramps that act on any racer. The player's section list is kept by entry and exit, and
 * UpdateSections turns it into what LogicGame shows.
 */
#include "race/CarBehaviour.h"

#include <algorithm>
#include <string_view>

#include "data/StaticDef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiate.h"
#include "foundation/SectionVision.h"
#include "race/CameraMgr.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "race/RaceAudio.h"
#include "race/SectionBehaviour.h"
#include "ui/UIBlockOP.h"
#include "ui/UISystem.h"

namespace {

constexpr float PICK_EFFECT_SECONDS = 2.0f;
constexpr float SPLASH_EFFECT_SECONDS = 3.0f;

/// The racer of another vehicle's root, or null.
NPC* RacerOf(engine::GameObject* root) {
    CarBehaviour* behaviour = root ? root->GetComponent<CarBehaviour>() : nullptr;
    std::shared_ptr<NPC> racer = behaviour ? behaviour->pCar() : nullptr;
    // The result owns nothing: it lasts as long as another owner keeps the racer, so it is for use
    // within the contact call, not for storing.
    return racer.get();
}

}  // namespace

void CarBehaviour::OnCollisionEnter(const engine::Collision& collision) {
    std::shared_ptr<NPC> car = pCar();
    engine::GameObject* other = collision.gameObject.Get();
    if (!car || !other) return;
    std::string_view name = other->Name();
    if (name == "Hulan") {
        // The flag true marks the first contact; OnCollisionStay sends false while it lasts. The
        // missile and the ground pieces are handled on entry alone.
        car->NotifyCollisionHulan(collision, true);
    } else if (name == "PhsRoot") {
        car->NotifyCollisionOther(collision, RacerOf(collision.bodyRoot.Get()), true);
    } else if (name == "FeiDan") {
        car->NotifyCollisionMafengwo(collision);
    } else if (name == "Ground001") {
        mGroundEnter |= 1;
    } else if (name == "Ground002") {
        mGroundEnter |= 2;
    } else if (name == "Ground003") {
        mGroundEnter |= 4;
    }
}

void CarBehaviour::OnCollisionStay(const engine::Collision& collision) {
    std::shared_ptr<NPC> car = pCar();
    engine::GameObject* other = collision.gameObject.Get();
    if (!car || !other) return;
    if (other->Name() == "Hulan")
        car->NotifyCollisionHulan(collision, false);
    else if (other->Name() == "PhsRoot")
        car->NotifyCollisionOther(collision, RacerOf(collision.bodyRoot.Get()), false);
}

void CarBehaviour::OnTriggerEnter(engine::Collider* other) {
    // Holding the racer here keeps it in memory through OnPlayerTrigger, so mMainGO can still be
    // tested after a pick-up has ended the race.
    std::shared_ptr<NPC> car = pCar();
    if (!car || !other) return;
    if (car->pIsHost()) OnPlayerTrigger(other, *car);
    // The player's pick-up may have ended the race and its racers.
    if (!car->mMainGO) return;
    engine::GameObject* object = other->gameObject();
    if (object->CompareTag("JiaSu")) {
        car->TriggerSpeedUpJSD();
        if (car->pIsCraft()) car->BeginCraftTurn();
    } else if (object->CompareTag("JianSu")) {
        // An invisible racer gets a small boost from a slow zone instead of being slowed. Leaving
        // the zone sends false in either case.
        if (car->mIsInvisible)
            car->TriggerSmallSpeedUp();
        else
            car->TriggerSpeedDown(true);
    } else if (object->CompareTag("Tiaotai")) {
        car->TriggerJump(StaticDef::COMMON_JUMPUP_SPEED);
    } else if (object->CompareTag("Tiaotai2")) {
        car->TriggerJump(HIGH_JUMP_SPEED);
    }
}

void CarBehaviour::OnPlayerTrigger(engine::Collider* other, NPC& car) {
    LogicGame& game = LogicGame::instance();
    engine::GameObject* object = other->gameObject();
    const std::string& tag = object->Tag();
    if (tag == "Coin" || tag == "ShuiJing" || tag == "FengMi" || tag == "SuiPian") {
        // Hiding and the effect come before the Pick calls, because a pick can end the race and
        // take the car's body with it.
        HideForAWhile(other, PICK_RESHOW_SECONDS);
        ShowPickEffect(car);
        if (tag == "Coin")
            game.PickCoin(1);
        else if (tag == "ShuiJing")
            game.PickCrystal(1);
        else if (tag == "FengMi")
            game.PickFengMi(1);
        else
            game.PickFragment(1);
    } else if (tag == "Chest") {
        // A chest is destroyed rather than hidden, so unlike the other pick-ups it does not come
        // back.
        engine::GameObject::Destroy(object);
        ShowPickEffect(car);
        game.PickChest(1);
    } else if (tag == "PropBox") {
        HideForAWhile(other, PROPBOX_RESHOW_SECONDS);
        ShowPickEffect(car);
        game.PickPropBox_PlayerHost();
    } else if (tag == "Pubu") {
        if (engine::GameObject* splash = engine::Instantiate(SPLASH_EFFECT_PATH)) {
            CameraMgr::instance().SetTargetOnScreenCamera(splash->transform(), 0.0f, 0.0f, 0.0f);
            if (auto* particles = splash->GetComponentInChildren<engine::ParticleSystem>()) {
                particles->Clear();
                particles->Play();
            }
            engine::GameObject::Destroy(splash, SPLASH_EFFECT_SECONDS);
        }
    } else if (tag == "TSectionVision") {
        if (auto* section = object->GetComponent<SectionBehaviour>()) {
            mStayInSections.emplace_back(section);
            UpdateSections();
        }
    }
}

void CarBehaviour::OnTriggerExit(engine::Collider* other) {
    std::shared_ptr<NPC> car = pCar();
    if (!car || !other) return;
    engine::GameObject* object = other->gameObject();
    if (object->CompareTag("JianSu")) car->TriggerSpeedDown(false);
    if (!car->pIsHost() || !object->CompareTag("TSectionVision")) return;
    auto* section = object->GetComponent<SectionBehaviour>();
    // Dead handles go along with the section being left. An object without the component gives
    // null, which then removes dead entries alone.
    std::erase_if(mStayInSections,
                  [section](const engine::Handle<SectionBehaviour>& s) { return !s || s.Get() == section; });
    UpdateSections();
}

void CarBehaviour::UpdateSections() {
    std::vector<SectionBehaviour*> visible;
    // The list is rebuilt from nothing on each call and may hold repeats: two entered sections A
    // and B that name each other give A, B, B, A. With no section entered it is passed on empty.
    for (const engine::Handle<SectionBehaviour>& stay : mStayInSections) {
        SectionBehaviour* section = stay.Get();
        if (!section) continue;
        visible.push_back(section);
        auto* vision = section->gameObject()->GetComponent<SectionVision>();
        if (!vision) continue;
        for (const engine::Handle<engine::GameObject>& shown : vision->VisibleSections)
            if (engine::GameObject* go = shown.Get())
                if (auto* named = go->GetComponent<SectionBehaviour>()) visible.push_back(named);
    }
    LogicGame::instance().SetSectionsVisible(visible);
}

void CarBehaviour::HideForAWhile(engine::Collider* other, float seconds) {
    // The callback gets a handle rather than a pointer, so a collider destroyed during the wait is
    // found empty and skipped.
    other->gameObject()->SetActive(false);
    // Not bound to this car: the pick-up comes back even when the race has moved on.
    UISystem::pUIBlockOP().BeginNoBlock(seconds, &CarBehaviour::OnBlockOPPropBoxActive, engine::Handle<engine::Collider>(other));
}

void CarBehaviour::OnBlockOPPropBoxActive(const std::any& userData) {
    // The pointer form of any_cast yields null for another type instead of throwing.
    const auto* held = std::any_cast<engine::Handle<engine::Collider>>(&userData);
    if (!held) return;
    if (engine::Collider* collider = held->Get()) collider->gameObject()->SetActive(true);
}

void CarBehaviour::ShowPickEffect(NPC& car) {
    engine::GameObject* body = car.mBodyTransform ? car.mBodyTransform->gameObject() : nullptr;
    // No body means neither effect nor sound; an effect that could not be created still leaves the
    // sound.
    if (!body) return;
    if (engine::GameObject* effect = engine::Instantiate(PICK_EFFECT_PATH, body))
        engine::GameObject::Destroy(effect, PICK_EFFECT_SECONDS);
    RaceAudio::Current().PlayGameSound("getcoin");
}

KIVO_REGISTER_COMPONENT(CarBehaviour, "CarBehaviour") {}
