#pragma once
// Two-phase construction of the component library's views. A view builds or binds its children in
// the overridable initView(); a constructor cannot run an override, so views are made with
// create<T>(...), which constructs the object and then runs its initView() (the most derived
// override, with every field default and the skin's children already in place). The object is
// owned by a shared_ptr by then, so initView() may hand out weak references to it.
//
//   auto ok = core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
#include <memory>
#include <type_traits>
#include <utility>

namespace com::mirastel::components::core {

class TwoPhaseView {
public:
    virtual ~TwoPhaseView() = default;

protected:
    virtual void initView() {}
    friend struct ViewAccess;
};

struct ViewAccess {
    static void init(TwoPhaseView& view) { view.initView(); }
};

template <class T, class... A>
std::shared_ptr<T> create(A&&... args) {
    static_assert(std::is_base_of_v<TwoPhaseView, T>, "create<T> builds views with an initView()");
    auto view = std::make_shared<T>(std::forward<A>(args)...);
    ViewAccess::init(*view);
    return view;
}

}  // namespace com::mirastel::components::core
