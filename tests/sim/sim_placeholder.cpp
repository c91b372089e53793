// Programmer simulator (filled in by the link work).
namespace sim {
void install_from_env() {}
} // namespace sim
