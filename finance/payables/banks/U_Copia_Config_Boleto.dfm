inherited F_Copia_Config_Boleto: TF_Copia_Config_Boleto
  Caption = 'Copiar Configura'#231#227'o do Boleto de um Banco para Outro'
  Width = 460
  Height = 190
  object lbBancoOrigemTitulo: TLabel
    Left = 8
    Top = 44
    Width = 100
    Height = 15
    Caption = 'Banco Origem'
  end
  object L_BancoOrigem: TLabel
    Left = 116
    Top = 44
    Width = 320
    Height = 15
  end
  object lbTipoCodBarOrigemTitulo: TLabel
    Left = 8
    Top = 68
    Width = 100
    Height = 15
    Caption = 'Tipo de CodBar'
  end
  object L_TipoCodBarOrigem: TLabel
    Left = 116
    Top = 68
    Width = 320
    Height = 15
  end
  object lbBancoDestino: TLabel
    Left = 8
    Top = 100
    Width = 100
    Height = 15
    Caption = 'Banco Destino'
  end
  object edtBancoDestino: TEdit
    Left = 116
    Top = 96
    Width = 80
    Height = 21
  end
  object btnBancoDestino: TSpeedButton
    Left = 200
    Top = 96
    Width = 23
    Height = 21
  end
  object lbNomeBancoDestino: TLabel
    Left = 228
    Top = 100
    Width = 230
    Height = 15
  end
end
