# Runs gyrelith for every one of the nine sizes and a few seeds and compares the first 16 hex
# digits of the SHA-256 of each output with the table below: the JSON, and the bitmap and SVG
# pictures without and with the solution. A maze of a given size and seed, and every file drawn
# from it, must stay the same byte for byte.
#
#   cmake -DGYRELITH=path/to/gyrelith -DWORK_DIR=scratch/dir -P outputs_unchanged.cmake

# size seed json bmp bmp-with-solution svg svg-with-solution
set(expected
    "1 0 e55c8ce01dbf7594 6bf566a4095c8c20 62b9acdd5a7e9b57 f3426c3fbff38efd 78497af0eae3e86a"
    "1 7 2b0614ee6c653fef 2107a70314151d65 a24044bd9e7003e0 93563dbd2fe3c464 20b1f7bedfd6d6e8"
    "1 4294967295 7b3d42fcc0ced32b 58b22bd05a519fef 57326c89d74790d1 fac926f4f9a22388 444946ce73fd67d2"
    "2 0 37bfc37d272d549a 071efe05f29cc3ba 3217fd7a22ce69b7 85300dfbdc898cfe c56235404fa9683e"
    "2 7 671230f3e54a7a17 43de68a02c490269 f29a24ec4477747b 8f9f43eb6f1a0ac4 4f4d662cd50edd1a"
    "2 4294967295 e376dbbb93f09742 dfaf94fb2dc0d614 d888cbf22611eabc 006091fc5d5e5ff6 0a529e785960d94c"
    "3 0 208236f8e5801000 c9aea136805799a4 0fbce5948f91e81a 7d6d288d7c27dc62 548ee9096f7483ea"
    "3 7 0f55eae00a62d66b 3f553aab2fc13253 1bbb84326e34af3d f97dc1cc2af12f12 2c127c85650faed6"
    "3 4294967295 94e3186d2f361fa4 fa5889545910775d 2f8c2ba04d5006a3 e6b4f9e8f7deff32 1b49fe62c642a2de"
    "4 0 198a4dac9256ed69 8361efde94adf8e1 434da249c9abf3f6 d674fc97b96d9593 266f50ce0d43cc90"
    "4 7 085fdffb75cc49c4 08126d4a6a111326 b7bbad69cabd1835 2d1d75d294445902 6741740939036520"
    "4 4294967295 6dcf4d4b4fc9da86 ae9250688a6add8b 5afbefe7db4023a1 7921173a4a853da1 5097a6e9449c77cb"
    "5 0 f83a706974b19af1 d30c344ec568a51c 43b8f567040ff1be e9c185c9a681bc1b 9d8b06262e60e67c"
    "5 7 3b543878cb362f67 3bc4eb7396965a35 3889be4ab5f664ff 7094ed68fb400b8f f15c96acb16bd4cb"
    "5 4294967295 4549e5a24c6a610b c6cda70e5995c09f 0455e3fd69599366 00ecb4f82849a619 6a5e4e6cd901179e"
    "6 0 cd40477e721eccaf 8dfbabe26903e0d2 b2664f284acb6192 13bd844f51dd968f 38370bed51bea6e0"
    "6 7 7dcaad24a24e7439 7c70f2623600ba0c f59d18e6351d6fb4 44e5e361d539fc10 ddc3fe4ef40d0bdd"
    "6 4294967295 a8adf2729976764c a845e51b2bf8c9d6 7d583cd9633ed101 0325dab7fc809f76 528ebd6f9cc82138"
    "7 0 b3d28da58798ac3d 1ae27670c074fe30 e40c2d7236d08e0a d15fb8894d004127 ea4d10ff5ce67f1d"
    "7 7 fb7c5369a5da8577 a71535f3bb2a3b87 b00d2c85a73d4fb8 a38193b3e9b43e51 9444f7e36c53a275"
    "7 4294967295 fb2f0091cc0cbf2c a7d4dc6fd8834ada 59613a7dfdf806c3 c65111a0c56e59d9 48657083c9cdf2fd"
    "8 0 ec856adcdc5cbae1 c232421582c6dba1 c1256c026b0b03ef 4d6fe734cbc88d9c 67d5e14e228baad6"
    "8 7 8be4ea2ab7c54bb3 4701da53d88c2762 104629480f806ae8 fb963078dc082245 c78e37894ef56fdf"
    "8 4294967295 2143a61fb29b71b8 54377c8ab7a5c066 713838711497018d 1f7a1fbc9b2f2227 b5d5fdc2e3bcb817"
    "9 0 84dc4e4b7992bb9f 395e8e90cd78b2c3 3fbf6f776f0e5944 8b7e5ba9ddb10f31 143445b01cd1705a"
    "9 7 5d487fca2f1ed5ad 9640a868d800deea 5fa9c90ca943c368 996f156eab43f931 e057794b6c37ceb6"
    "9 4294967295 3d2bf3ad7cd35d72 f71416188bd03fe5 63c14d3b138d5bc3 801f30cdd7851fd2 f62aec7a0fcfb03e"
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
