#pragma once
// A script that stands in for something the program would do for real (show a dialog,
// start a program) while the script lives, for tests: scripts of one kind nest, the
// innermost one answering.
//
//   class ShellScript : public ActiveScript<ShellScript> { ... };
//   if (ShellScript* script = ShellScript::Current()) ...   // answered by the script

namespace platform {

template <class Script>
class ActiveScript {
 public:
  static Script* Current() { return current_; }

 protected:
  ActiveScript() : previous_(current_) { current_ = static_cast<Script*>(this); }
  ~ActiveScript() { current_ = previous_; }
  ActiveScript(const ActiveScript&) = delete;
  ActiveScript& operator=(const ActiveScript&) = delete;

 private:
  static inline Script* current_ = nullptr;
  Script* previous_;
};

}  // namespace platform
