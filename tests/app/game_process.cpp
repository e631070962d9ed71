/*
 * Starts the built game as a child process, waits for it to end and hands back its exit code, its
 * stderr text and its process id.
 */
#include "tests/app/game_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

GameRun RunGame(std::vector<std::string> arguments, const engine::Path& errors,
                const std::vector<std::string>& environment) {
  // The program's path goes in before `argv` is filled, because `argv` points into these strings
  // and a later insertion could move them.
  arguments.insert(arguments.begin(), (engine::ProgramDir() / "tavro").string());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables(environment);
  std::vector<char*> envp;
  // The additions precede the inherited entries, so a getenv that takes the first match finds the
  // added value.
  for (std::string& variable : variables) envp.push_back(variable.data());
  for (char** variable = environ; *variable; ++variable) envp.push_back(*variable);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t process = 0;
  EXPECT_EQ(posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(process, &status, 0);
  return {WEXITSTATUS(status), engine::ReadFile(errors).value_or(""), process};
}
