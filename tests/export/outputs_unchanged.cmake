# Runs gyrelith for every one of the nine sizes and a few seeds and compares the first 16 hex
# digits of the SHA-256 of each output with the table below: the JSON, and the bitmap and SVG
# pictures without and with the solution. A maze of a given size and seed, and every file drawn
# from it, must stay the same byte for byte.
#
#   cmake -DGYRELITH=path/to/gyrelith -DWORK_DIR=scratch/dir -P outputs_unchanged.cmake

# size seed json bmp bmp-with-solution svg svg-with-solution
set(expected
    "1 0 e55c8ce01dbf7594 6bf566a4095c8c20 62b9acdd5a7e9b57 50597fc7912f0698 fa06bf4a863f99c8"
    "1 7 2b0614ee6c653fef 2107a70314151d65 a24044bd9e7003e0 d790b24dd3b1ba81 b78e50098f56246d"
    "1 4294967295 7b3d42fcc0ced32b 58b22bd05a519fef 57326c89d74790d1 c553cc9d4921bcaf 35e136ad96d6f66a"
    "2 0 37bfc37d272d549a 071efe05f29cc3ba 3217fd7a22ce69b7 463c1f4a555818ea 525ffcfcafad8f77"
    "2 7 671230f3e54a7a17 43de68a02c490269 f29a24ec4477747b d9aabb2da42b3667 32286a4ee652408c"
    "2 4294967295 e376dbbb93f09742 dfaf94fb2dc0d614 d888cbf22611eabc 18e06489ad62229a 956a9ed26d22e978"
    "3 0 208236f8e5801000 c9aea136805799a4 0fbce5948f91e81a 34f109118f87a618 f06078c890923886"
    "3 7 0f55eae00a62d66b 3f553aab2fc13253 1bbb84326e34af3d 6482de5b22b8917b 33a4714a2dc7dd42"
    "3 4294967295 94e3186d2f361fa4 fa5889545910775d 2f8c2ba04d5006a3 22f30bcb55965a63 03c0ee51f894347c"
    "4 0 198a4dac9256ed69 8361efde94adf8e1 434da249c9abf3f6 fd4a5c4f0b546796 c3beb60039d2a088"
    "4 7 085fdffb75cc49c4 08126d4a6a111326 b7bbad69cabd1835 526607804ad49855 74880b9a32637889"
    "4 4294967295 6dcf4d4b4fc9da86 ae9250688a6add8b 5afbefe7db4023a1 772983a66c67e1c6 728c75f8c3212651"
    "5 0 f83a706974b19af1 d30c344ec568a51c 43b8f567040ff1be fca29fafac8edd85 7dfa03ff21d8d5d4"
    "5 7 3b543878cb362f67 3bc4eb7396965a35 3889be4ab5f664ff b7137c2cd0002be5 b4ad4c53f1931c52"
    "5 4294967295 4549e5a24c6a610b c6cda70e5995c09f 0455e3fd69599366 90c28f83a5e43313 d64743be350f1ee4"
    "6 0 cd40477e721eccaf 8dfbabe26903e0d2 b2664f284acb6192 41010075e57f88da 3293370224060296"
    "6 7 7dcaad24a24e7439 7c70f2623600ba0c f59d18e6351d6fb4 dd61548cc5a3b06e 693648792ee3bf2c"
    "6 4294967295 a8adf2729976764c a845e51b2bf8c9d6 7d583cd9633ed101 0a5bb77731ecba6d 0a696c2a5c436c3c"
    "7 0 b3d28da58798ac3d 1ae27670c074fe30 e40c2d7236d08e0a ec611b3e67c08b91 8f550a27dfee8ad7"
    "7 7 fb7c5369a5da8577 a71535f3bb2a3b87 b00d2c85a73d4fb8 c461f3efa994e46d b71ad0adc30e57b4"
    "7 4294967295 fb2f0091cc0cbf2c a7d4dc6fd8834ada 59613a7dfdf806c3 6ae565bbfbe19840 1be8ce7e0a3859e8"
    "8 0 ec856adcdc5cbae1 c232421582c6dba1 c1256c026b0b03ef e491cf01fdbdb779 b043dfc472511ca4"
    "8 7 8be4ea2ab7c54bb3 4701da53d88c2762 104629480f806ae8 efdfa2c948414478 f8b2f95cf0d1bed0"
    "8 4294967295 2143a61fb29b71b8 54377c8ab7a5c066 713838711497018d 3c8fc3d17a5970d8 180864526f3772e5"
    "9 0 84dc4e4b7992bb9f 395e8e90cd78b2c3 3fbf6f776f0e5944 f58997043953eadb 1080b3e0a1e2da50"
    "9 7 5d487fca2f1ed5ad 9640a868d800deea 5fa9c90ca943c368 9bebce397070df4a 7d6d29ca66787589"
    "9 4294967295 3d2bf3ad7cd35d72 f71416188bd03fe5 63c14d3b138d5bc3 29ca96000efde7b0 9002cd24bd43ca4c"
)

file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures 0)
foreach(row IN LISTS expected)
    string(REPLACE " " ";" fields "${row}")
    list(POP_FRONT fields size seed)
    set(outputs maze.json maze.bmp solution.bmp maze.svg solution.svg)
    # One run a line; its arguments are separated by spaces.
    set(runs
        "--json maze.json --export maze.bmp"
        "--solution --export solution.bmp"
        "--export maze.svg"
        "--solution --export solution.svg")
    foreach(line IN LISTS runs)
        string(REPLACE " " ";" run "${line}")
        execute_process(COMMAND "${GYRELITH}" --size ${size} --seed ${seed} ${run}
                        WORKING_DIRECTORY "${WORK_DIR}"
                        RESULT_VARIABLE status ERROR_VARIABLE err)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "gyrelith --size ${size} --seed ${seed} ${run}: ${status} ${err}")
        endif()
    endforeach()
    foreach(output want IN ZIP_LISTS outputs fields)
        file(SHA256 "${WORK_DIR}/${output}" sum)
        string(SUBSTRING "${sum}" 0 16 got)
        if(NOT got STREQUAL want)
            message(SEND_ERROR "size ${size} seed ${seed}: ${output} is ${got}, expected ${want}")
            math(EXPR failures "${failures} + 1")
        endif()
    endforeach()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} outputs differ")
endif()
