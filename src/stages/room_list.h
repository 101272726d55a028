#pragma once
// The list of rooms: every stage once, in order. ROOM(N, room) is stage N's own room, in the
// folder src/stages/NN_room/ with the namespace kh::stages::room (its makeUnit and registerArt);
// PLACEHOLDER(N) is a stage that still stands in as a plain room with a key and a door.
#define KEYHOLE_ROOM_LIST(ROOM, PLACEHOLDER) \
    ROOM(1, first_room)                      \
    ROOM(2, key_on_the_floor)                \
    ROOM(3, mouse_hole)                      \
    ROOM(4, fireplace)                       \
    ROOM(5, laser_board)                     \
    ROOM(6, ice_cube)                        \
    ROOM(7, arrow_dials)                     \
    ROOM(8, cupboard_gun)                    \
    ROOM(9, scratch_card)                    \
    ROOM(10, dial_set)                       \
    ROOM(11, coins)                          \
    ROOM(12, dripping_tap)                   \
    ROOM(13, toy_car_safe)                   \
    ROOM(14, lid)                            \
    ROOM(15, under_the_door)                 \
    ROOM(16, eight_marks)                    \
    ROOM(17, charge)                         \
    ROOM(18, clock)                          \
    ROOM(19, chain)                          \
    ROOM(20, ghost_tiles)                    \
    ROOM(21, window)                         \
    ROOM(22, fire)                           \
    ROOM(23, tinted_dials)                   \
    ROOM(24, twelve_tiles)                   \
    ROOM(25, music_switch)                   \
    ROOM(26, three_fingers)                  \
    ROOM(27, nine_dials)                     \
    ROOM(28, four_dials)                     \
    ROOM(29, drums)                          \
    ROOM(30, twelve_dials)                   \
    ROOM(31, pair_board_room)                \
    ROOM(32, gold_dials)                     \
    ROOM(33, shot_lock)                      \
    ROOM(34, six_dials)                      \
    ROOM(35, sharpened_tool)                 \
    ROOM(36, shooting_range)                 \
    ROOM(37, six_face_dials)                 \
    ROOM(38, clock_dials)                    \
    ROOM(39, gear_train)                     \
    ROOM(40, chainsaw)                       \
    ROOM(41, nine_pairs)                     \
    ROOM(42, cockroaches)                    \
    ROOM(43, remote)                         \
    ROOM(44, ball_track)                     \
    ROOM(45, tile_pattern)                   \
    ROOM(46, board)                          \
    ROOM(47, light_pattern)                  \
    ROOM(48, collapsed_wall)                 \
    ROOM(49, three_jobs)                     \
    ROOM(50, arrow_dials50)                  \
    ROOM(51, viewer)                         \
    ROOM(52, nine_dials52)                   \
    ROOM(53, board53)                        \
    ROOM(54, mine_field)                     \
    ROOM(55, dials55)                        \
    ROOM(56, keypad56)                       \
    ROOM(57, tinted_dials57)                 \
    ROOM(58, tap_sequence58)                 \
    ROOM(59, dials59)                        \
    ROOM(60, fish)
