#pragma once
// Main tasks: the claim (140: u8 copy id), the status request (139, no body) and the status reply
// (115: four s32 done words, then four s32 claimed words; bit q of the words is main task q).
// The claim reply (116) reads nothing, whatever it carries.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace protocol::duty {

class MainTaskMessage : public EmptyMessage {
public:
    MainTaskMessage() = default;
    explicit MainTaskMessage(int command) : EmptyMessage(command) {}

    int32_t id = 0;
    int32_t MainTaskDone1 = 0;
    int32_t MainTaskDone2 = 0;
    int32_t MainTaskDone3 = 0;
    int32_t MainTaskDone4 = 0;
    int32_t MainTaskGetReward1 = 0;
    int32_t MainTaskGetReward2 = 0;
    int32_t MainTaskGetReward3 = 0;
    int32_t MainTaskGetReward4 = 0;

    // Word w (0 to 3) of the done and the claimed sets.
    uint32_t doneWord(int w) const { return word(w, MainTaskDone1, MainTaskDone2, MainTaskDone3, MainTaskDone4); }
    uint32_t getRewardWord(int w) const {
        return word(w, MainTaskGetReward1, MainTaskGetReward2, MainTaskGetReward3, MainTaskGetReward4);
    }

    void read(rt::ByteArray& input) override {
        if (_command == ReplyCommand::CMD_S2C_RET_GET_MAIN_TASK_REWARD) return;
        for (int32_t* f : {&MainTaskDone1, &MainTaskDone2, &MainTaskDone3, &MainTaskDone4, &MainTaskGetReward1,
                           &MainTaskGetReward2, &MainTaskGetReward3, &MainTaskGetReward4})
            *f = input.readInt();
    }
    void write(rt::ByteArray& output) const override {
        if (_command == RequestCommand::CMD_C2S_GET_MAIN_TASK_REWARD) output.writeByte(id);
    }
    int size() const override { return _command == RequestCommand::CMD_C2S_GET_MAIN_TASK_REWARD ? 1 : 0; }

private:
    static uint32_t word(int w, int32_t a, int32_t b, int32_t c, int32_t d) {
        const int32_t words[4] = {a, b, c, d};
        return w >= 0 && w < 4 ? static_cast<uint32_t>(words[w]) : 0u;
    }
};

}  // namespace protocol::duty
