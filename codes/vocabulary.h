// The words the code tables of every edition are looked up by.
#pragma once

namespace codes {

enum class Metal { Copper, Aluminum };  // aluminum includes copper-clad aluminum

// Which ratings a device may have: fuses take the fuse-only ratings too,
// circuit breakers do not.
enum class DeviceKind { Fuse, CircuitBreaker };

// Solid or stranded conductors (Chapter 9 Table 8).
enum class Stranding { Solid, Stranded };

// The raceway a conductor runs in, as the AC impedance table divides them.
enum class RacewayMaterial { Pvc, Aluminum, Steel };

// The motor types of the short-circuit and ground-fault protection table.
enum class MotorType {
    SinglePhase,
    SquirrelCageOther,       // polyphase squirrel cage other than Design B energy-efficient
    DesignBEnergyEfficient,  // Design B energy-efficient and premium efficiency
    Synchronous,
    WoundRotor,
    DcConstantVoltage,
};

// The short-circuit and ground-fault devices of that table.
enum class MotorDevice { NonTimeDelayFuse, DualElementFuse, InstantaneousTripBreaker, InverseTimeBreaker };

}  // namespace codes
