// The glass model's one request to the outside: show the cells that changed.
#pragma once

namespace zelvor {

class RepaintRequest {
public:
    // Runs to its end before the placement that asked for it returns.
    virtual void PaintChanges() = 0;

protected:
    ~RepaintRequest() = default;
};

}  // namespace zelvor
